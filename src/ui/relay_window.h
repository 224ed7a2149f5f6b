#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <functional>

namespace sw {
class Relay;
}

namespace sw::ui {

// "Starweft Connections": the relay's log, the list of connected players, the text to send and the
// two send buttons. It draws the relay's window model and hands back what the user types and picks.
class RelayWindow : public QWidget {
    Q_OBJECT
  public:
    explicit RelayWindow(Relay& relay, QWidget* parent = nullptr);
    // Draws the model again.
    void refresh();

    // The buttons, run on the board window's game.
    std::function<void()> onSendAll;
    std::function<void()> onSend;

    QPlainTextEdit& log() { return *log_; }
    QComboBox& clients() { return *clients_; }
    QLineEdit& text() { return *text_; }

  private:
    Relay& relay_;
    QPlainTextEdit* log_ = nullptr;
    QComboBox* clients_ = nullptr;
    QLineEdit* text_ = nullptr;
    QPushButton* sendAll_ = nullptr;
    QPushButton* send_ = nullptr;
};

} // namespace sw::ui
