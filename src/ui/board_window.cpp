#include "ui/board_window.h"

#include "core/labels.h"
#include "core/new_game.h"
#include "core/window_rules.h"
#include "net/hello.h"
#include "net/hosting.h"
#include "net/receive.h"
#include "play/input.h"
#include "scoring/start_file.h"
#include "ui/board_layout.h"
#include "ui/board_scene.h"
#include "ui/data_paths.h"
#include "ui/menu_bar.h"
#include "ui/menu_rows.h"
#include "ui/settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

namespace sw::ui {

namespace {

// The menu entries that switch something on and off carry a check mark showing the switch.
const std::vector<std::pair<const char*, std::function<int(const Game&)>>>& switches() {
    static const std::vector<std::pair<const char*, std::function<int(const Game&)>>> s{
        {"mnumusic", [](const Game& g) { return g.musicOn; }},
        {"mnubattle", [](const Game& g) { return g.event.battleOn; }},
        {"mnuoff", [](const Game& g) { return g.entropyOn; }},
        {"mnucdsonoff", [](const Game& g) { return g.cardsOn; }},
        {"mnujonly", [](const Game& g) { return g.jumpOn; }},
        {"mnusuper", [](const Game& g) { return g.hyperOn; }},
        {"mnuques", [](const Game& g) { return g.event.questionSwitch; }},
    };
    return s;
}

// The desktop's own keys, beside the keys the game has always had (Ctrl+R NEW GAME, Ctrl+O
// ENTROPY ON/OFF, J for ADVANCE PLAYER).
const std::vector<std::pair<const char*, QKeySequence>>& desktopKeys() {
    static const std::vector<std::pair<const char*, QKeySequence>> k{
        {"mnurestart", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mnusave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuexit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"mnuweb", QKeySequence(Qt::Key_F1)},
    };
    return k;
}

// Room the window manager takes around the client area: the title bar and the borders.
constexpr int frameWidth = 16, frameHeight = 48;
// The smallest window the game is laid out in.
constexpr QSize minimumWindow(320, 240);

} // namespace

BoardView::BoardView(QGraphicsScene* scene, QWidget* parent) : QGraphicsView(scene, parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    setMouseTracking(true);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setFocusPolicy(Qt::StrongFocus);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    const bool clickKeyPressed =
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    // A box on the board that is being written in keeps its keys.
    if (clickKeyPressed && !(scene() && scene()->focusItem())) {
        emit clickKey();
        return;
    }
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
    savesSeen_ = game_->save.savesWritten;
    scene_ = new BoardScene(*game_, this);
    view_ = new BoardView(scene_, this);
    setCentralWidget(view_);
    notice_ = new QLabel(view_->viewport());
    notice_->setObjectName(QStringLiteral("notice"));
    notice_->setStyleSheet(QStringLiteral("background: rgba(10, 8, 30, 225); color: rgb(255, 226, 150);"
                                          "border: 1px solid rgb(120, 110, 200); padding: 4px 10px;"));
    // The note is only read: the pointer reaches the board under it.
    notice_->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice_->hide();
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setInterval(5000);
    connect(noticeTimer_, &QTimer::timeout, notice_, &QWidget::hide);
    game_->onChanged = [this] {
        scene_->refresh();
        drawWindowState();
    };
    // Every resize, the first showing included, lays the window out again and resets what it shows.
    connect(view_, &BoardView::resized, this, [this] {
        windowResized(*game_);
        placeNotice();
    });
    connect(view_, &BoardView::keyTyped, this, [this](char key) { keyPress(*game_, key); });
    // Space and Enter click the die while it waits for a click.
    connect(view_, &BoardView::clickKey, this, [this] {
        const DisplayModel& d = game_->display;
        if (d.Image2.visible && d.Label[lbl::clickDie].visible) clickDie(*game_);
    });
    buildMenus();
    drawWindowState();
    setMinimumSize(minimumWindow);
    placeOnScreen();
    view_->setFocus();
}

BoardWindow::~BoardWindow() {
    // The scene goes before the game it reads.
    game_->onChanged = nullptr;
    delete view_;
    delete scene_;
}

QSize BoardWindow::openingSize(const QRect& available) const {
    const QSizeF design = view_->sizeHint();
    const int roomW = std::max(static_cast<int>(available.width() * 0.96) - frameWidth, minimumWidth());
    const int roomH = std::max(static_cast<int>(available.height() * 0.96) - frameHeight, minimumHeight());
    // A narrower window folds the menu into more rows, which take height from the board. The
    // board's scale at a width:
    const auto scaleAt = [&](int w) {
        return std::min({w / design.width(), (roomH - menuRows_->heightFor(w)) / design.height(), 1.5});
    };
    double most = 0;
    for (int w = minimumWidth(); w <= roomW; w += 2) most = std::max(most, scaleAt(w));
    // The narrowest window that gives the board nearly the most room: no margins beside the board
    // where a few pixels more would need them.
    int w = minimumWidth();
    while (w < roomW && scaleAt(w) < most * 0.95) w += 2;
    const double k = std::max(scaleAt(w), 0.1);
    return {w, std::min(roomH, static_cast<int>(std::ceil(k * design.height())) + menuRows_->heightFor(w))};
}

void BoardWindow::placeOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QByteArray saved = settings::boardGeometry();
    if (!saved.isEmpty() && restoreGeometry(saved)) {
        const QScreen* on = QGuiApplication::screenAt(geometry().center());
        const QRect room = on ? on->availableGeometry() : available;
        if (room.contains(geometry())) return;
    }
    const QSize size = openingSize(available);
    resize(size);
    // The place of a window is the place of its frame: centred, the title bar included.
    const QPoint corner =
        available.center() - QPoint((size.width() + frameWidth) / 2, (size.height() + frameHeight) / 2);
    move(std::max(corner.x(), available.left()), std::max(corner.y(), available.top()));
}

void BoardWindow::buildMenus() {
    menuRows_ = new MenuRows(this);
    const auto& entries = boardMenu();
    const auto& commands = menuCommands();
    QMap<QString, QMenu*> menus;
    std::vector<QAction*> topLevel;
    auto isParent = [&entries](const char* name) {
        return std::any_of(entries.begin(), entries.end(),
                           [name](const MenuEntry& e) { return std::string_view(e.parent) == name; });
    };
    for (const MenuEntry& e : entries) {
        const QString name = QString::fromLatin1(e.name);
        QMenu* parentMenu = menus.value(QString::fromLatin1(e.parent));
        QAction* action = nullptr;
        if (isParent(e.name)) {
            auto* menu = new QMenu(QString::fromLatin1(e.caption), this);
            menu->setObjectName(name);
            menus.insert(name, menu);
            action = menu->menuAction();
            if (parentMenu) parentMenu->addMenu(menu);
        } else {
            action = new QAction(QString::fromLatin1(e.caption), this);
            QList<QKeySequence> keys;
            if (!e.shortcut.isEmpty()) keys << e.shortcut;
            for (const auto& [command, key] : desktopKeys())
                if (std::string_view(command) == e.name) keys << key;
            action->setShortcuts(keys);
            // Commands whose rules are not in the game yet stay visibly disabled.
            action->setEnabled(commands.find(std::string_view(e.name)) != commands.end());
            const std::string command = e.name;
            connect(action, &QAction::triggered, this, [this, command] { this->command(command); });
            if (parentMenu) parentMenu->addAction(action);
        }
        if (!parentMenu) topLevel.push_back(action);
        action->setObjectName(name);
        actions_.insert(name, action);
    }
    for (const auto& [name, value] : switches())
        if (QAction* a = actions_.value(QString::fromLatin1(name))) a->setCheckable(true);
    if (QMenu* rules = menus.value(QStringLiteral("mnuroost"))) {
        rules->addSeparator();
        QAction* about = rules->addAction(QStringLiteral("ABOUT STARWEFT"), this, &BoardWindow::showAbout);
        about->setObjectName(QStringLiteral("mnuabout"));
        actions_.insert(QStringLiteral("mnuabout"), about);
    }
    setMenuWidget(menuRows_);
    menuRows_->setEntries(std::move(topLevel));
}

void BoardWindow::showAbout() {
    QMessageBox::about(
        this, QStringLiteral("About Starweft"),
        QStringLiteral("<h3>Starweft %1</h3>"
                       "<p>A physics board game from the Big Bang to the First Three Minutes.</p>"
                       "<p>Licence: %2.</p>"
                       "<p>The board, the icons, the cards, the music, the sounds, the rule pages and the "
                       "notes are the game's own, drawn, composed and written for it.</p>")
            .arg(QStringLiteral(STARWEFT_VERSION), QStringLiteral(STARWEFT_LICENSE)));
}

void BoardWindow::drawWindowState() {
    if (const QString caption = QString::fromStdString(game_->display.caption.text);
        !caption.isEmpty() && caption != windowTitle())
        setWindowTitle(caption);
    for (const auto& [name, value] : switches())
        if (QAction* a = actions_.value(QString::fromLatin1(name))) a->setChecked(value(*game_) == 1);
    if (game_->save.savesWritten != savesSeen_) {
        savesSeen_ = game_->save.savesWritten;
        showNotice(QStringLiteral("GAME SAVED IN %1").arg(QString::fromStdString(game_->save.savedTo)));
    }
}

void BoardWindow::showNotice(const QString& text) {
    notice_->setText(text);
    placeNotice();
    notice_->show();
    notice_->raise();
    noticeTimer_->start();
}

void BoardWindow::placeNotice() {
    notice_->adjustSize();
    const QWidget* room = view_->viewport();
    const int w = std::min(notice_->width(), room->width());
    notice_->resize(w, notice_->height());
    // Over the foot of the board picture, clear of the status lines.
    const QRect board = view_->mapFromScene(layout::board()).boundingRect();
    const int x = board.center().x() - w / 2;
    notice_->move(std::clamp(x, 0, std::max(0, room->width() - w)),
                  std::clamp(board.bottom() - notice_->height() - 8, 0,
                             std::max(0, room->height() - notice_->height())));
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
    if (endedAtOnce()) {
        settings::rememberBoardGeometry(saveGeometry());
        QCoreApplication::exit(0);
    }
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

void BoardWindow::connectionMade() {
    sw::connectionMade(*game_);
}

void BoardWindow::closeEvent(QCloseEvent* event) {
    if (!endedAtOnce() && !closeWindow(*game_)) {
        event->ignore();
        return;
    }
    settings::rememberBoardGeometry(saveGeometry());
    event->accept();
}

} // namespace sw::ui
