#include "ui/board_window.h"

#include "core/input.h"
#include "core/new_game.h"
#include "core/window_rules.h"
#include "net/hosting.h"
#include "net/receive.h"
#include "scoring/start_file.h"
#include "ui/board_layout.h"
#include "ui/board_scene.h"
#include "ui/data_paths.h"
#include "ui/menu_bar.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

namespace sw::ui {

BoardView::BoardView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setMouseTracking(true);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1 && typed.at(0).unicode() < 128) emit keyTyped(typed.at(0).toLatin1());
    QGraphicsView::keyPressEvent(event);
}

QSize BoardView::sizeHint() const {
    return {static_cast<int>(layout::designWidth / layout::twipsPerPixel),
            static_cast<int>(layout::designHeight / layout::twipsPerPixel)};
}

void BoardView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    const layout::Scale s = layout::scaleFor(viewport()->size());
    setTransform(QTransform::fromScale(s.x, s.y));
    centerOn(sceneRect().center());
    emit resized();
}

BoardWindow::BoardWindow(Ports ports, QWidget* parent)
    : QMainWindow(parent), game_(std::make_unique<Game>(ports)) {
    setWindowTitle(QStringLiteral("STARWEFT"));
    // The high scores live in the user's data folder; the load of the window reads them.
    game_->userDataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    game_->soundFolder = soundFolder().toStdString();
    game_->helpFolder = helpFolder().toStdString();
    initialiseGame(*game_);
    loadHighScores(*game_);
    scene_ = new BoardScene(*game_, this);
    view_ = new BoardView(scene_, this);
    setCentralWidget(view_);
    game_->onChanged = [this] {
        scene_->refresh();
        if (const QString caption = QString::fromStdString(game_->display.caption.text);
            !caption.isEmpty() && caption != windowTitle())
            setWindowTitle(caption);
    };
    // Every resize, the first showing included, lays the window out again and resets what it shows.
    connect(view_, &BoardView::resized, this, [this] { windowResized(*game_); });
    connect(view_, &BoardView::keyTyped, this, [this](char key) { keyPress(*game_, key); });
    buildMenus();
    // The design size is small on today's screens: open larger where the screen has room, keeping
    // the design's proportions.
    QSizeF size = view_->sizeHint();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSizeF room = screen->availableSize() * 0.9;
        size *= std::clamp(std::min(room.width() / size.width(), room.height() / size.height()), 1.0, 1.4);
    }
    resize(size.toSize() + QSize(0, menuBar()->sizeHint().height()));
}

BoardWindow::~BoardWindow() {
    // The scene goes before the game it reads.
    game_->onChanged = nullptr;
    delete view_;
    delete scene_;
}

void BoardWindow::buildMenus() {
    const auto& entries = boardMenu();
    const auto& commands = menuCommands();
    QMap<QString, QMenu*> menus;
    auto isParent = [&entries](const char* name) {
        return std::any_of(entries.begin(), entries.end(),
                           [name](const MenuEntry& e) { return std::string_view(e.parent) == name; });
    };
    for (const MenuEntry& e : entries) {
        const QString name = QString::fromLatin1(e.name);
        const QString parentName = QString::fromLatin1(e.parent);
        QMenu* parentMenu = menus.value(parentName);
        QAction* action = nullptr;
        if (isParent(e.name)) {
            auto* menu = parentMenu ? parentMenu->addMenu(QString::fromLatin1(e.caption))
                                    : menuBar()->addMenu(QString::fromLatin1(e.caption));
            menu->setObjectName(name);
            menus.insert(name, menu);
            action = menu->menuAction();
        } else {
            action = new QAction(QString::fromLatin1(e.caption), this);
            action->setShortcut(e.shortcut);
            // Commands whose rules are not in the game yet stay visibly disabled.
            action->setEnabled(commands.find(std::string_view(e.name)) != commands.end());
            const std::string command = e.name;
            connect(action, &QAction::triggered, this, [this, command] { this->command(command); });
            if (parentMenu)
                parentMenu->addAction(action);
            else
                menuBar()->addAction(action);
        }
        action->setObjectName(name);
        actions_.insert(name, action);
    }
}

void BoardWindow::command(const std::string& name) {
    if (name == "mnurestart") {
        // The window itself is what a fresh local game replaces.
        const NewGameOutcome outcome = newGame(*game_);
        game_->changed();
        if (outcome == NewGameOutcome::FreshWindow) emit freshWindowWanted();
        return;
    }
    menuCommand(*game_, name);
    // EXIT answered Yes: the program ends at once, without the closing steps.
    if (endedAtOnce()) QCoreApplication::exit(0);
}

void BoardWindow::endProgram() {
    if (!endedAtOnce()) programEnd(*game_);
}

void BoardWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) windowActivated(*game_);
}

QPoint BoardWindow::turnsLabelTopLeft() const {
    const auto* turns = scene_->labelItem(12);
    if (!turns) return mapToGlobal(QPoint(0, 0));
    const QPointF inScene = turns->mapToScene(turns->boundingRect().topLeft());
    return view_->viewport()->mapToGlobal(view_->mapFromScene(inScene));
}

void BoardWindow::tick(TimerId t) {
    onTimer(*game_, t);
}

void BoardWindow::receive(const std::string& text) {
    receiveMessage(*game_, text);
}

void BoardWindow::connectionLost() {
    sw::connectionLost(*game_);
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    if (!endedAtOnce()) closeWindow(*game_);
    event->accept();
}

} // namespace sw::ui
