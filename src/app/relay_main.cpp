// starweft-relay: the relay without a window, for hosting games on a machine with no display.
#include "net/relay.h"
#include "ui/qt_relay.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHostAddress>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Both ends of a socket pair: the signal handler writes to [1] and the event loop watches [0].
// They stay -1 until socketpair succeeds.
int stopPipe[2] = {-1, -1};

// SIGTERM and SIGINT only write a byte; the event loop reads it and ends the program in order.
void onStopSignal(int) {
    // Only write is called here because it may be called from a signal handler; a failed write has
    // nowhere to be reported and is dropped.
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(stopPipe[1], &byte, 1);
}

// Writes without flushing: stdout is fully buffered below, so the 250 ms timer and the flushes at
// start and end put the lines out.
void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("starweft-relay"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Starweft's relay without a window: up to four games of four players connect to it."));
    parser.addHelpOption();
    // The default is sw::Relay::port. A 0 lets the system pick, and the port actually bound is
    // printed later from serverPort().
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("TCP port to listen on (0: any free port)."),
                                        QStringLiteral("port"), QString::number(sw::Relay::port));
    const QCommandLineOption bindOption(QStringLiteral("bind"),
                                        QStringLiteral("Address to listen on (default: every interface)."),
                                        QStringLiteral("address"));
    parser.addOption(portOption);
    parser.addOption(bindOption);
    parser.process(app);

    bool portOk = false;
    // toInt sets portOk false for text that is not a number. The range check then keeps the value
    // within a 16-bit port.
    const int port = parser.value(portOption).toInt(&portOk);
    if (!portOk || port < 0 || port > 65535) {
        std::fprintf(stderr, "starweft-relay: the port must be a number from 0 to 65535\n");
        return 2;
    }
    QHostAddress bind = QHostAddress::Any;
    // The address is replaced only when --bind is given; setAddress fails on text that is not an
    // address. Bad arguments exit with 2, the same as a bad port.
    if (parser.isSet(bindOption) && !bind.setAddress(parser.value(bindOption))) {
        std::fprintf(stderr, "starweft-relay: %s is not an address to listen on\n",
                     qPrintable(parser.value(bindOption)));
        return 2;
    }

    // A peer that closes while we write must not end the program.
    std::signal(SIGPIPE, SIG_IGN);
    // Made before the handlers are installed, so a signal can never write to a -1 descriptor.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, stopPipe) != 0) {
        std::perror("starweft-relay: socketpair");
        return 1;
    }
    struct sigaction stop {};
    stop.sa_handler = onStopSignal;
    sigemptyset(&stop.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupted instead of making them fail with
    // EINTR.
    stop.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &stop, nullptr);
    sigaction(SIGINT, &stop, nullptr);
    QSocketNotifier stopNotifier(stopPipe[0], QSocketNotifier::Read);
    QObject::connect(&stopNotifier, &QSocketNotifier::activated, &app, [&stopNotifier] {
        // The byte is never read, so the notifier would fire again and again; disabling it makes
        // the first signal quit once.
        stopNotifier.setEnabled(false);
        QCoreApplication::quit();
    });

    sw::ui::QtRelaySockets sockets;
    sockets.setBindAddress(bind);
    sw::Relay relay{sockets};
    sw::ui::connectRelay(sockets, relay);
    sw::ui::RelayTimekeeper time{relay};
    // The log goes to standard output, written out a few times a second and at the end.
    std::setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);
    relay.onLog = printLine;
    QTimer flush;
    QObject::connect(&flush, &QTimer::timeout, [] { std::fflush(stdout); });
    flush.start(250);

    // restart returns false when listening fails; the reason is taken from sockets.listenError().
    if (!relay.restart(port)) {
        std::fprintf(stderr, "starweft-relay: cannot listen on %s port %d: %s\n", qPrintable(bind.toString()),
                     port, sockets.listenError().c_str());
        return 1;
    }
    relay.createSlots();
    printLine("Starweft relay listening on " + bind.toString().toStdString() + " port " +
              std::to_string(sockets.serverPort()));
    std::fflush(stdout);

    const int result = QCoreApplication::exec();
    // Runs after quit, whether a signal or the loop itself ended it: connections close first, then
    // the listener, then the last line is flushed from the 64 KiB buffer.
    relay.closeAll(true);
    sockets.closeListener();
    printLine("Starweft relay stopped");
    std::fflush(stdout);
    return result;
}
