// Start-up cost of the program's main window with its drill form, beside a
// bare Qt main window of the same kind (menu bar, one toolbar, a status bar,
// a few line edits), both built, shown and painted once per iteration on the
// offscreen platform. Prints the ratio of the two and the process's peak
// resident memory at the end.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "commands/cmd_target.h"
#include "document/drusk2_doc.h"
#include "form/drusk2_view.h"
#include "shell/main_frame.h"

namespace drusk {
namespace {

// The bare window is given the main window's size: painting costs grow with
// the area, and the comparison is about what our window adds, not its size.
QSize g_mainWindowSize;

// Notes the first paint of the widget it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows `window` and runs the event loop until `painted` (a widget inside it)
// has been painted once. False when that takes longer than a few seconds.
bool ShowUntilPainted(QWidget& window, QWidget& painted) {
    PaintWatch watch;
    painted.installEventFilter(&watch);
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!watch.painted && timer.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    painted.removeEventFilter(&watch);
    return watch.painted;
}

// A main window of the same kind as the program's, with nothing of its own.
std::unique_ptr<QMainWindow> MakeBareWindow() {
    auto window = std::make_unique<QMainWindow>();
    for (const char* title : {"&File", "&View", "&Buttons", "&Help"}) {
        QMenu* menu = window->menuBar()->addMenu(QString::fromLatin1(title));
        menu->addAction(QStringLiteral("Item"));
        menu->addAction(QStringLiteral("Other item"));
    }
    QToolBar* toolBar = window->addToolBar(QStringLiteral("Toolbar"));
    for (int i = 0; i < 5; ++i)
        toolBar->addAction(QStringLiteral("T%1").arg(i));
    window->statusBar()->showMessage(QStringLiteral("Ready"));
    auto* form = new QWidget;
    auto* layout = new QFormLayout(form);
    for (const char* label : {"Question", "Answer", "Result", "Comments", "Level", "Score"}) {
        layout->addRow(QString::fromLatin1(label), new QLineEdit);
    }
    window->setCentralWidget(form);
    if (g_mainWindowSize.isValid())
        window->resize(g_mainWindowSize);
    return window;
}

void BM_BareMainWindow(benchmark::State& state) {
    for (auto _ : state) {
        std::unique_ptr<QMainWindow> window = MakeBareWindow();
        if (!ShowUntilPainted(*window, *window->centralWidget())) {
            state.SkipWithError("the bare window was never painted");
            break;
        }
        window.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_BareMainWindow)->Unit(benchmark::kMillisecond);

void BM_DruskMainWindow(benchmark::State& state) {
    CCmdTarget application;  // the frame's last command target; no command runs here
    for (auto _ : state) {
        auto document = std::make_unique<CDrusk2Doc>();
        auto frame = std::make_unique<CMainFrame>(*document, application);
        if (!ShowUntilPainted(*frame, *frame->View())) {
            state.SkipWithError("the main window was never painted");
            break;
        }
        frame.reset();
        document.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_DruskMainWindow)->Unit(benchmark::kMillisecond);

QSize MainWindowSize() {
    CCmdTarget application;
    CDrusk2Doc document;
    CMainFrame frame(document, application);
    ShowUntilPainted(frame, *frame.View());
    return frame.size();
}

double PeakResidentMiB(int who) {
    rusage usage{};
    getrusage(who, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// One start of a fresh process: from the making of the QApplication to the
// window's first paint, and the process's peak resident memory then. The
// benchmark's own process has built and torn down hundreds of windows by the
// end, which says little about a learner's start.
struct ColdStart {
    double milliseconds = -1;
    double peakMiB = -1;
    int width = 0;
    int height = 0;
};

// Runs one cold start in a child process: the main window, or the bare one
// at `size`. Returns the default (negative) figures when the child fails.
ColdStart RunColdStart(int argc, char** argv, bool mainWindow, QSize size) {
    int channel[2];
    if (pipe(channel) != 0)
        return {};
    const pid_t child = fork();
    if (child < 0)
        return {};
    if (child == 0) {
        close(channel[0]);
        QElapsedTimer timer;
        timer.start();
        QApplication application(argc, argv);
        ColdStart result;
        bool painted = false;
        if (mainWindow) {
            CCmdTarget target;
            CDrusk2Doc document;
            CMainFrame frame(document, target);
            painted = ShowUntilPainted(frame, *frame.View());
            result.width = frame.width();
            result.height = frame.height();
            result.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        } else {
            g_mainWindowSize = size;
            std::unique_ptr<QMainWindow> window = MakeBareWindow();
            painted = ShowUntilPainted(*window, *window->centralWidget());
            result.milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
        result.peakMiB = PeakResidentMiB(RUSAGE_SELF);
        const bool sent = write(channel[1], &result, sizeof result) == sizeof result;
        _exit(painted && sent ? 0 : 1);
    }
    close(channel[1]);
    ColdStart result;
    const bool received = read(channel[0], &result, sizeof result) == sizeof result;
    close(channel[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        !received) {
        return {};
    }
    return result;
}

// The start with the median time.
ColdStart Median(std::vector<ColdStart> starts) {
    std::sort(starts.begin(), starts.end(), [](const ColdStart& a, const ColdStart& b) {
        return a.milliseconds < b.milliseconds;
    });
    return starts[starts.size() / 2];
}

}  // namespace
}  // namespace drusk

using namespace drusk;

int main(int argc, char** argv) {
    // The measurement needs no display; a real one would add its own costs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(IgnoreMessages);
    // Before this process loads anything of Qt's, so each child starts clean.
    // A single cold start is noisy: take the median of a few of each.
    constexpr int kColdStarts = 5;
    std::vector<ColdStart> coldMains, coldBares;
    for (int i = 0; i < kColdStarts; ++i) {
        coldMains.push_back(RunColdStart(argc, argv, true, QSize()));
        const ColdStart& last = coldMains.back();
        coldBares.push_back(RunColdStart(argc, argv, false, QSize(last.width, last.height)));
    }
    const ColdStart coldMain = Median(coldMains);
    const ColdStart coldBare = Median(coldBares);
    QApplication application(argc, argv);
    g_mainWindowSize = MainWindowSize();
    const BenchResults results = RunBenchmarks(argc, argv);
    const double ratio =
        BenchRatio(results, "BM_DruskMainWindow", "BM_BareMainWindow", &BenchTimes::real);
    if (ratio > 0) {
        std::printf("start-up ratio (main window / bare window): %.2f (target <= 1.30)\n", ratio);
    }
    if (coldMain.milliseconds > 0 && coldBare.milliseconds > 0) {
        std::printf(
            "cold start, a fresh process to the first paint (median of %d): main window "
            "%.1f ms, bare window %.1f ms, ratio %.2f\n",
            kColdStarts, coldMain.milliseconds, coldBare.milliseconds,
            coldMain.milliseconds / coldBare.milliseconds);
    }
    std::printf(
        "peak resident memory, a fresh process showing the main window: %.1f MiB "
        "(target < 40)\n",
        coldMain.peakMiB);
    std::printf("peak resident memory of this benchmark process: %.1f MiB\n",
                PeakResidentMiB(RUSAGE_SELF));
    return 0;
}
