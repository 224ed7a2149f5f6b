/*
 * Starts the game program: it sets the application's names and, when the icon's data file is
 * found, the window icon, then builds the Qt platform and a session on its ports. Every timer
 * tick, received text, connection and closing is passed to the session's current board window, or
 * dropped when there is none. After the event loop ends, the session ends before the timers stop.
 */
#include "ui/data_paths.h"
#include "ui/qt_platform.h"
#include "ui/session.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("starweft"));
    QApplication::setApplicationDisplayName(QStringLiteral("Starweft"));
    const QString icon = sw::ui::dataFile(QStringLiteral("icons/starweft.svg"));
    if (!icon.isEmpty()) QApplication::setWindowIcon(QIcon(icon));

    sw::ui::QtPlatform platform;
    sw::ui::Session session(platform.ports());
    for (int t = 0; t < sw::timerCount; ++t) {
        const auto id = static_cast<sw::TimerId>(t);
        // Each timer gets its own handler with its id captured by value. The board is looked up at
        // every tick, not once here, so ticks follow whichever window the session holds at the
        // time.
        platform.timers.setTickHandler(id, [&session, id] {
            if (auto* board = session.boardWindow()) board->tick(id);
        });
    }
    platform.socket.setReceiver([&session](const std::string& text) {
        if (auto* board = session.boardWindow()) board->receive(text);
    });
    platform.socket.setConnectedHandler([&session] {
        if (auto* board = session.boardWindow()) board->connectionMade();
    });
    platform.socket.setClosedHandler([&session] {
        if (auto* board = session.boardWindow()) board->connectionLost();
    });
    sw::ui::connectHelp(platform.help, platform.viewer, [&session]() -> sw::Game* {
        auto* board = session.boardWindow();
        return board ? &board->game() : nullptr;
    });
    session.start();
    const int result = QApplication::exec();
    session.endProgram();
    platform.timers.stopAll();
    return result;
}
