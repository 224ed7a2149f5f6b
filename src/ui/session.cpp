/*
 * Owns the start window, the relay window and at most one board window. It routes the relay's
 * change and show requests, and the relay window's send buttons, to whichever board is open. The
 * destructor clears the relay's hooks so they no longer point into the session.
 */
#include "ui/session.h"

#include "net/relay.h"

namespace sw::ui {

Session::Session(Ports ports, QObject* parent) : QObject(parent), ports_(ports), relayWindow_(ports.relay) {
    connect(&start_, &StartWindow::startRequested, this, &Session::openBoard);
    Relay& relay = ports_.relay;
    relay.onChanged = [this] { relayWindow_.scheduleRefresh(); };
    relay.onShow = [this](bool focusToBoard) { showRelay(focusToBoard); };
    // The buttons speak for the board window open now.
    auto onBoard = [this](void (*button)(Game&)) {
        return [this, button] {
            // With no board open the send buttons do nothing; after a send, the board's game is
            // told it changed.
            if (!board_) return;
            button(board_->game());
            board_->game().changed();
        };
    };
    relayWindow_.onSendAll = onBoard(relaySendAll);
    relayWindow_.onSend = onBoard(relaySend);
}

Session::~Session() {
    ports_.relay.onChanged = nullptr;
    ports_.relay.onShow = nullptr;
    delete board_.data();
}

void Session::showRelay(bool focusToBoard) {
    if (board_) relayWindow_.move(board_->turnsLabelTopLeft());
    relayWindow_.showNormal();
    relayWindow_.raise();
    if (focusToBoard && board_)
        board_->activateWindow();
    else
        relayWindow_.activateWindow();
}

void Session::start() {
    start_.show();
}

void Session::endProgram() {
    if (board_) board_->endProgram();
}

void Session::openBoard() {
    if (board_) return;
    board_ = new BoardWindow(ports_);
    // The connection is queued so the old board finishes handling its own signal before
    // replaceBoard closes and deletes it.
    connect(board_, &BoardWindow::freshWindowWanted, this, &Session::replaceBoard, Qt::QueuedConnection);
    board_->show();
    start_.close();
}

void Session::replaceBoard() {
    start_.show();
    if (BoardWindow* old = board_) {
        // board_ is cleared first so that openBoard builds a new window instead of returning
        // early.
        board_ = nullptr;
        old->close();
        old->deleteLater();
    }
    openBoard();
}

} // namespace sw::ui
