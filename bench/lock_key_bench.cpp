// What a Caps Lock toggle costs the main window: the CAP pane's text set the
// way the frame sets it when the keyboard's indicators change, then the event
// loop run until the change is painted and whatever it queued is done. Beside
// it, two floors showing the same change of text in a label of the pane's
// font, alignment and size, in a window as large as the main window: a bare
// Qt main window with the label in its status bar, where the bar and the
// window paint behind the label as they do behind the pane, and a plain
// window holding the label alone. Each iteration is 100 toggles, on and off
// in turn.
//
// Offscreen by default; with QT_QPA_PLATFORM=xcb on an X display the windows
// paint through the X server as they do for a learner.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "bench/bench_support.h"
#include "commands/cmd_target.h"
#include "document/drusk2_doc.h"
#include "res/resource_ids.h"
#include "shell/main_frame.h"
#include "templates/string_table.h"

namespace drusk {
namespace {

constexpr int kTogglesPerIteration = 100;

// The program's main window as it starts without a file, shown and painted.
struct ShownFrame {
    CCmdTarget application;  // the frame's last command target; no command reaches it
    CDrusk2Doc document;
    std::unique_ptr<CMainFrame> frame;
    QLabel* caps = nullptr;

    ShownFrame() {
        frame = std::make_unique<CMainFrame>(document, application);
        frame->InitialUpdateFrame();
        frame->ShowAndPaint();
        if (!QTest::qWaitForWindowExposed(frame.get())) {
            return;
        }
        QCoreApplication::processEvents();
        caps = frame->IndicatorPane(ID_INDICATOR_CAPS);
    }
};

ShownFrame* g_frame = nullptr;

// Counts the paint events of the widget it watches.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }

    qint64 paints = 0;
};

// Runs `toggle(on)` kTogglesPerIteration times an iteration, alternating
// on and off, each followed by the event loop emptied; fails the benchmark
// when `pane` was not repainted after every toggle.
template <typename Toggle>
void MeasureToggles(benchmark::State& state, QLabel& pane, Toggle toggle) {
    const PaintCount count(pane);
    for (auto _ : state) {
        for (int i = 0; i < kTogglesPerIteration; ++i) {
            toggle(i % 2 == 0);
            QCoreApplication::processEvents();
        }
    }
    if (count.paints < state.iterations() * kTogglesPerIteration) {
        state.SkipWithError("the pane was not repainted after every toggle");
    }
}

void BM_MainWindowCapsLock(benchmark::State& state) {
    if (g_frame == nullptr || g_frame->caps == nullptr) {
        state.SkipWithError("the main window did not show");
        return;
    }
    CMainFrame& frame = *g_frame->frame;
    MeasureToggles(state, *g_frame->caps, [&frame](bool on) {
        frame.ShowIndicators(LockKeys{on, false, false});
    });
    if (!g_frame->caps->text().isEmpty()) {
        state.SkipWithError("the CAP pane did not follow the toggles");
    }
}

void BM_BareLabel(benchmark::State& state) {
    QWidget window;
    QLabel label(&window);
    const QString text = TableString(ID_INDICATOR_CAPS);
    if (g_frame != nullptr && g_frame->caps != nullptr) {
        const QLabel& pane = *g_frame->caps;
        label.setFont(pane.font());
        label.setAlignment(pane.alignment());
        label.setPalette(pane.palette());
        label.setGeometry(QRect(pane.mapTo(g_frame->frame.get(), QPoint(0, 0)), pane.size()));
        window.resize(g_frame->frame->size());
        window.setPalette(g_frame->frame->palette());
        window.setAutoFillBackground(true);
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the bare window never showed");
        return;
    }
    QCoreApplication::processEvents();
    MeasureToggles(state, label,
                   [&label, &text](bool on) { label.setText(on ? text : QString()); });
}

void BM_BareStatusBar(benchmark::State& state) {
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    auto* label = new QLabel;
    const QString text = TableString(ID_INDICATOR_CAPS);
    window.statusBar()->addWidget(new QLabel(TableString(AFX_IDS_IDLEMESSAGE)), 1);
    window.statusBar()->addPermanentWidget(label);
    if (g_frame != nullptr && g_frame->caps != nullptr) {
        const QLabel& pane = *g_frame->caps;
        label->setFont(pane.font());
        label->setAlignment(pane.alignment());
        label->setFixedSize(pane.size());
        window.resize(g_frame->frame->size());
    }
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the bare main window never showed");
        return;
    }
    QCoreApplication::processEvents();
    MeasureToggles(state, *label,
                   [label, &text](bool on) { label->setText(on ? text : QString()); });
}

// Repeated: on a shared machine the load changes between runs, and the
// median CPU time of each says more than one long run.
constexpr int kRepetitions = 5;
BENCHMARK(BM_BareLabel)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BareStatusBar)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_MainWindowCapsLock)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace drusk

using namespace drusk;

int main(int argc, char** argv) {
    PreferOffscreen();
    qInstallMessageHandler(IgnoreMessages);
    QApplication application(argc, argv);
    ShownFrame frame;
    g_frame = &frame;
    // The repetitions of the three are interleaved: the load of a shared
    // machine drifts during a run and would otherwise fall on one more than
    // on another. A flag on the command line still has the last word.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, interleave);
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    const BenchResults results = RunBenchmarks(count, arguments.data());
    const QByteArray platform = QGuiApplication::platformName().toLatin1();
    for (const auto& [kind, time] :
         {std::pair{"CPU", &BenchTimes::cpu}, std::pair{"real", &BenchTimes::real}}) {
        const double toStatusBar =
            BenchRatio(results, "BM_MainWindowCapsLock", "BM_BareStatusBar", time);
        const double toLabel = BenchRatio(results, "BM_MainWindowCapsLock", "BM_BareLabel", time);
        if (toStatusBar > 0 && toLabel > 0) {
            std::printf(
                "%d Caps Lock toggles (%s, median %s time): main window %.2f ms, bare main "
                "window's status bar %.2f ms (ratio %.2f), bare label %.2f ms (ratio %.2f)\n",
                kTogglesPerIteration, platform.constData(), kind,
                results.at("BM_MainWindowCapsLock").*time, results.at("BM_BareStatusBar").*time,
                toStatusBar, results.at("BM_BareLabel").*time, toLabel);
        }
    }
    g_frame = nullptr;
    return 0;
}
