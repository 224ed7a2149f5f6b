#pragma once
#include "core/game.h"
#include "ports/ports.h"

#include <QGraphicsView>
#include <QMainWindow>
#include <QMap>
#include <memory>

class QLabel;
class QTimer;

namespace sw::ui {

class BoardScene;
class MenuRows;

// Shows the scene in the window's client area: every control scaled by one factor for both axes,
// the board centred with margins where the window has other proportions than the design.
class BoardView : public QGraphicsView {
    Q_OBJECT
  public:
    explicit BoardView(QGraphicsScene* scene, QWidget* parent = nullptr);
    QSize sizeHint() const override;

  signals:
    // The scale changed: the window's layout was done again.
    void resized();
    // A key typed while the board has the keyboard.
    void keyTyped(char key);
    // Space or Enter pressed while no box of the board takes the keyboard.
    void clickKey();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The board window ("STARWEFT"): it owns the game for its lifetime, hands every user action to the
// engine and draws the display model after each one.
class BoardWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit BoardWindow(Ports ports, QWidget* parent = nullptr);
    ~BoardWindow() override;

    Game& game() { return *game_; }
    BoardScene& scene() { return *scene_; }
    BoardView& view() { return *view_; }
    MenuRows& menuRows() { return *menuRows_; }
    // A menu entry or parent by its name ("mnurestart", "mnufile"; "mnuabout" the About box).
    QAction* menuAction(const QString& name) const { return actions_.value(name); }
    // The note the window shows for a moment at the foot of the board ("GAME SAVED ...").
    const QLabel& notice() const { return *notice_; }
    // The size the window opens at on a screen with this much room: the largest with the board's
    // proportions that fits, menu rows and window frame included.
    QSize openingSize(const QRect& available) const;

    // Where the TURNS label's top-left corner is on the screen.
    QPoint turnsLabelTopLeft() const;
    // A tick of one of the game's timers.
    void tick(TimerId t);
    // A whole message from the game connection.
    void receive(const std::string& text);
    // The game connection ended without this board asking.
    void connectionLost();
    // The game connection is made: the board says hello.
    void connectionMade();
    // A menu command by name, as the menu bar runs it.
    void command(const std::string& name);
    // The program ends: the last steps of the game, unless EXIT already ended it at once.
    void endProgram();
    bool endedAtOnce() const { return game_->exitChosen; }

  signals:
    // NEW GAME in a local game: this window makes way for a fresh one.
    void freshWindowWanted();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildMenus();
    void showAbout();
    // The window's size and place of the last run where they fit a screen of today, else the
    // opening size centred on the screen.
    void placeOnScreen();
    // After every handled event: the caption, the ON/OFF check marks and a save just written.
    void drawWindowState();
    void showNotice(const QString& text);
    // The note stands at the foot of the board picture, in the middle.
    void placeNotice();

    std::unique_ptr<Game> game_;
    BoardScene* scene_ = nullptr;
    BoardView* view_ = nullptr;
    MenuRows* menuRows_ = nullptr;
    QLabel* notice_ = nullptr;
    QTimer* noticeTimer_ = nullptr;
    QMap<QString, QAction*> actions_;
    int savesSeen_ = 0;
};

} // namespace sw::ui
