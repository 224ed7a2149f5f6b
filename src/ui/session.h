#pragma once
#include "ports/ports.h"
#include "ui/board_window.h"
#include "ui/relay_window.h"
#include "ui/start_window.h"

#include <QObject>
#include <QPointer>
#include <functional>

namespace sw::ui {

// The program's windows: the start window first, then one board window at a time.
class Session : public QObject {
    Q_OBJECT
  public:
    explicit Session(Ports ports, QObject* parent = nullptr);
    ~Session() override;
    void start();
    // After the event loop: the program-end steps of the board window still open.
    void endProgram();
    StartWindow& startWindow() { return start_; }
    BoardWindow* boardWindow() const { return board_; }
    RelayWindow& relayWindow() { return relayWindow_; }

  private:
    // "START NEW GAME": the board window opens and the start window closes.
    void openBoard();
    // NEW GAME in a local game: the start window shows while the old board window closes and a
    // fresh one opens.
    void replaceBoard();

    // The relay's window comes up with its top-left corner on the board's TURNS label.
    void showRelay(bool focusToBoard);

    Ports ports_;
    StartWindow start_;
    RelayWindow relayWindow_;
    QPointer<BoardWindow> board_;
};

} // namespace sw::ui
