#pragma once
#include "core/game.h"
#include "ports/ports.h"

#include <QGraphicsView>
#include <QMainWindow>
#include <QMap>
#include <memory>

namespace sw::ui {

class BoardScene;

// Shows the scene in the window's whole client area: every control scaled by W/10365 across and
// H/10515 down.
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
    // A menu entry or parent by its name ("mnurestart", "mnufile").
    QAction* menuAction(const QString& name) const { return actions_.value(name); }

    // Where the TURNS label's top-left corner is on the screen.
    QPoint turnsLabelTopLeft() const;
    // A tick of one of the game's timers.
    void tick(TimerId t);
    // A whole message from the game connection.
    void receive(const std::string& text);
    // The game connection ended without this board asking.
    void connectionLost();
    // A menu command by name, as the menu bar runs it.
    void command(const std::string& name);
    // The program ends: the last steps of the game, unless EXIT already ended it at once.
    void endProgram();
    bool endedAtOnce() const { return game_->exitChosen == 1; }

  signals:
    // NEW GAME in a local game: this window makes way for a fresh one.
    void freshWindowWanted();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void buildMenus();

    std::unique_ptr<Game> game_;
    BoardScene* scene_ = nullptr;
    BoardView* view_ = nullptr;
    QMap<QString, QAction*> actions_;
};

} // namespace sw::ui
