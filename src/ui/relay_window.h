#pragma once
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdint>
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
    // Draws what changed in the model now: the new log lines are appended.
    void refresh();
    // The model changed: the window draws it a moment later, at most a few times a second, and
    // only while it is shown (it draws everything new when it comes up). A busy relay never waits
    // for its window.
    void scheduleRefresh();
    static constexpr int redrawMs = 250;
    static constexpr int keptLines = 2000; // the lines the log keeps on screen

    // The buttons, run on the board window's game.
    std::function<void()> onSendAll;
    std::function<void()> onSend;

    QPlainTextEdit& log() { return *log_; }
    QComboBox& clients() { return *clients_; }
    QLineEdit& text() { return *text_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Relay& relay_;
    QTimer redraw_;
    std::uint64_t drawn_ = 0; // the model's log characters already on screen
    QPlainTextEdit* log_ = nullptr;
    QComboBox* clients_ = nullptr;
    QLineEdit* text_ = nullptr;
    QPushButton* sendAll_ = nullptr;
    QPushButton* send_ = nullptr;
};

} // namespace sw::ui
