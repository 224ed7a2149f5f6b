// The board window beside a bare Qt window of the same size, on the offscreen platform: the time
// from a program's start to its window's first painted frame, and the resident memory of each, the
// board's at the start and after a long game of random play.
//
//   build/bench/starweft_window_bench
//
// Every figure but the board picture's comes from fresh processes of this program
// (`--first-frame bare|plain|board`, `--resident bare|start|long`), so that one window's start or
// memory is never counted in another's.
#include "support/soak.h"
#include "ui/art.h"
#include "ui/board_window.h"
#include "ui/picture_store.h"
#include "ui/qt_platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace sw;

// Seen the first paint of a widget go through: once the event loop returns, that frame is drawn.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(QWidget* w) { w->installEventFilter(this); }
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// Shows the window and runs the event loop until `drawn` has been painted; the seconds it took,
// building included, are `since`'s.
double showUntilPainted(QWidget& window, QWidget* drawn, const QElapsedTimer& since) {
    PaintWatch watch(drawn);
    window.show();
    drawn->update(); // a window already on screen paints again
    while (!watch.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return static_cast<double>(since.nsecsElapsed()) * 1e-9;
}

// Deletes what waits to be deleted and runs what is pending.
void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The board window's size as it opens on this screen; the bare window is given the same.
QSize boardSize(ui::QtPlatform& platform) {
    static const QSize size = ui::BoardWindow(platform.ports()).size();
    return size;
}

// Tells the parent the first frame is drawn; what the process does after (its window's teardown,
// the exit) is not part of the start.
void reportFrame() {
    std::fputs("frame\n", stdout);
    std::fflush(stdout);
}

// A process that shows one window and ends as soon as its first frame is drawn; all three windows
// open at the same size.
int firstFrameOnly(const std::string& what) {
    const QSize size(900, 950);
    QElapsedTimer clock;
    clock.start();
    if (what == "bare") {
        QWidget w;
        w.resize(size);
        showUntilPainted(w, &w, clock);
        reportFrame();
    } else if (what == "plain") {
        QMainWindow w;
        w.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
        auto* label = new QLabel(QStringLiteral("A plain window"));
        w.setCentralWidget(label);
        w.resize(size);
        showUntilPainted(w, label, clock);
        reportFrame();
    } else if (what == "board") {
        // The game's ports are part of its start.
        ui::QtPlatform platform;
        ui::BoardWindow w(platform.ports());
        w.resize(size);
        showUntilPainted(w, w.view().viewport(), clock);
        reportFrame();
    } else {
        return 2;
    }
    return 0;
}

// The seconds from starting a fresh process of this program to its report that the window's first
// frame is drawn; -1 when it fails.
double processSeconds(const char* what) {
    QElapsedTimer clock;
    clock.start();
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--first-frame"), QString::fromLatin1(what)});
    double seconds = -1;
    while (seconds < 0 && p.waitForReadyRead(60000))
        if (p.canReadLine() && p.readLine().trimmed() == "frame")
            seconds = static_cast<double>(clock.nsecsElapsed()) * 1e-9;
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return -1;
    return seconds;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A program's start to the first frame of its window, side by side in turn: a bare Qt window (an
// empty widget), a plain window that draws text (a menu bar and a label: the fonts are loaded), and
// the board window with its ports. The iteration's time is the board window's.
void firstFrame(benchmark::State& state) {
    // The first start after a new build draws the board picture and keeps it; later starts show
    // the kept one.
    QFile::remove(ui::PictureStore::board().file());
    const double cold = processSeconds("board");
    std::vector<double> bare, plain, board;
    for (auto _ : state) {
        const double b = processSeconds("bare"), t = processSeconds("plain"), w = processSeconds("board");
        if (b < 0 || t < 0 || w < 0) {
            state.SkipWithError("a window process failed");
            return;
        }
        bare.push_back(b);
        plain.push_back(t);
        board.push_back(w);
        state.SetIterationTime(w);
    }
    // Medians: a run that another program on the machine slowed down does not move them.
    const double b = median(bare), t = median(plain), w = median(board);
    state.counters["bare_ms"] = b * 1e3;
    state.counters["plain_ms"] = t * 1e3;
    state.counters["board_ms"] = w * 1e3;
    state.counters["board_first_start_ms"] = cold * 1e3;
    state.counters["board_over_bare"] = w / b;
    state.counters["board_over_plain"] = w / t;
}
BENCHMARK(firstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The board's own picture, drawn at the size the window opens with: most of the first frame.
void boardPicture(benchmark::State& state) {
    ui::QtPlatform platform;
    const QSize size = boardSize(platform);
    for (auto _ : state) benchmark::DoNotOptimize(ui::art::renderBoard(size, 1.0));
}
BENCHMARK(boardPicture)->Unit(benchmark::kMillisecond);

// What this process holds in memory now and at most, in kilobytes, as the kernel counts it.
std::pair<long, long> residentKb() {
    std::ifstream status("/proc/self/status");
    long now = -1, peak = -1;
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:")
            status >> now;
        else if (key == "VmHWM:")
            status >> peak;
        status.ignore(1 << 12, '\n');
    }
    return {now, peak};
}

// One figure in a process of its own: prints "<resident kB> <peak kB> <actions played>".
int residentFigure(const std::string& what) {
    long long actions = 0;
    std::unique_ptr<QWidget> keep;
    ui::QtPlatform platform;
    if (what == "bare") {
        auto w = std::make_unique<QWidget>();
        w->resize(boardSize(platform));
        QElapsedTimer clock;
        clock.start();
        showUntilPainted(*w, w.get(), clock);
        keep = std::move(w);
    } else if (what == "start" || what == "long") {
        std::unique_ptr<ui::BoardWindow> window;
        if (what == "start") {
            window = std::make_unique<ui::BoardWindow>(platform.ports());
            QElapsedTimer clock;
            clock.start();
            showUntilPainted(*window, window->view().viewport(), clock);
        } else {
            // Four players through long games in the hypercosmic mode, game after game on a fresh
            // window as NEW GAME gives, the window drawing what changed as they go.
            soak::Options o;
            o.mode = soak::Mode::Hyper;
            o.players = 4;
            o.checkInvariants = false;
            o.record = false;
            o.maxActions = 20000;
            o.maxIdleActions = 20000;
            o.afterEach = [] { QCoreApplication::processEvents(); };
            const auto host = [&window](Ports ports) -> Game& {
                window.reset();
                settle();
                window = std::make_unique<ui::BoardWindow>(ports);
                window->show();
                return window->game();
            };
            for (std::uint64_t seed = 1; actions < 20000; ++seed)
                actions += soak::playGame(seed, o, host).actions;
            // The last window has drawn the last action; the bots that served its game are gone,
            // so it is measured as it stands, without another event.
        }
        keep = std::move(window);
    } else {
        return 2;
    }
    if (what != "long") settle();
    const auto [now, peak] = residentKb();
    std::printf("%ld %ld %lld\n", now, peak, actions);
    return 0;
}

// The three memory figures, each from a fresh process; the counters are in megabytes.
void residentMemory(benchmark::State& state) {
    auto run = [&state](const char* what, double& now, double& peak, double& actions) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--resident"), QString::fromLatin1(what)});
        long kb = 0, peakKb = 0;
        long long played = 0;
        if (!p.waitForFinished(600000) || p.exitCode() != 0 ||
            std::sscanf(p.readAllStandardOutput().constData(), "%ld %ld %lld", &kb, &peakKb, &played) != 3) {
            state.SkipWithError((std::string("the ") + what + " figure could not be taken").c_str());
            return false;
        }
        now = static_cast<double>(kb) / 1024.0;
        peak = static_cast<double>(peakKb) / 1024.0;
        actions = static_cast<double>(played);
        return true;
    };
    double bare = 0, barePeak = 0, start = 0, startPeak = 0, along = 0, longPeak = 0, actions = 0, none = 0;
    for (auto _ : state) {
        if (!run("bare", bare, barePeak, none) || !run("start", start, startPeak, none) ||
            !run("long", along, longPeak, actions))
            return;
    }
    state.counters["bare_MB"] = bare;
    state.counters["start_MB"] = start;
    state.counters["start_peak_MB"] = startPeak;
    state.counters["long_MB"] = along;
    state.counters["long_peak_MB"] = longPeak;
    state.counters["long_over_bare_MB"] = along - bare;
    state.counters["long_game_actions"] = actions;
}
BENCHMARK(residentMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // No screen is needed, and the high-score file of a test run stays out of the player's own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--resident") return residentFigure(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--first-frame") return firstFrameOnly(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
