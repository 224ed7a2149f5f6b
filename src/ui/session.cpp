#include "ui/session.h"

namespace sw::ui {

Session::Session(Ports ports, QObject* parent) : QObject(parent), ports_(ports) {
    connect(&start_, &StartWindow::startRequested, this, &Session::openBoard);
}

Session::~Session() {
    delete board_.data();
}

void Session::start() {
    start_.show();
}

void Session::openBoard() {
    if (board_) return;
    board_ = new BoardWindow(ports_);
    connect(board_, &BoardWindow::freshWindowWanted, this, &Session::replaceBoard, Qt::QueuedConnection);
    board_->show();
    start_.close();
}

void Session::replaceBoard() {
    start_.show();
    if (BoardWindow* old = board_) {
        board_ = nullptr;
        old->close();
        old->deleteLater();
    }
    openBoard();
}

} // namespace sw::ui
