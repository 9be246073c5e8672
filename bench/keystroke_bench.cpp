// What one keystroke in the form's answer field costs, beside the same
// keystroke in a bare Qt line edit of the same font, colours, size and place
// in a plain window as large as the main window with the form's background
// (repainting and flushing grow with the window and its fill, and the
// comparison is about what the program adds to a keystroke, not about its
// window's size or colour): the key pressed
// and released the way Qt delivers a key from the window system (shortcut
// override first, then the widget), and the event loop run until the field
// has repainted and whatever the key queued is done. Each iteration types a
// letter and rubs it out again, so the text never grows.
//
// Offscreen by default; with QT_QPA_PLATFORM=xcb on an X display the lock-key
// watch listens to the X server as it does for a learner.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <memory>
#include <utility>

#include "bench/bench_support.h"
#include "commands/cmd_target.h"
#include "document/drusk2_doc.h"
#include "form/drusk2_view.h"
#include "res/resource_ids.h"
#include "shell/main_frame.h"

namespace drusk {
namespace {

constexpr int kKeysPerIteration = 2;

// One letter typed and rubbed out in `field`, then the event loop emptied.
void TypeAndRubOut(QLineEdit& field) {
    QTest::keyClick(&field, Qt::Key_A);
    QTest::keyClick(&field, Qt::Key_Backspace);
    QCoreApplication::processEvents();
}

// Types until the field reports no error, or fails the benchmark.
void MeasureTyping(benchmark::State& state, QLineEdit& field) {
    field.setFocus();
    QCoreApplication::processEvents();
    if (!field.isEnabled() || !field.hasFocus()) {
        state.SkipWithError("the field cannot be typed into");
        return;
    }
    for (auto _ : state) {
        TypeAndRubOut(field);
    }
    if (!field.text().isEmpty()) {
        state.SkipWithError("the field did not take the keys");
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerIteration);
}

// The program's main window in a run, its answer field enabled and focused.
struct RunningFrame {
    QTemporaryDir folder;
    CCmdTarget application;  // the frame's last command target; no command reaches it
    CDrusk2Doc document;
    std::unique_ptr<CMainFrame> frame;
    QLineEdit* answer = nullptr;

    RunningFrame() {
        const QString path = folder.filePath(QStringLiteral("words.txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("Hund+dog\nKatze+cat\n") < 0) {
            return;
        }
        file.close();
        if (document.OnOpenDocument(QFile::encodeName(path)) != 0) {
            return;
        }
        frame = std::make_unique<CMainFrame>(document, application);
        frame->View()->OnInitialUpdate();
        frame->ShowAndPaint();
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame.get())) {
            return;
        }
        frame->ExecuteCommand(ID_BUTTONS_START);
        answer = frame->View()->findChild<QLineEdit*>(QStringLiteral("answerEdit"));
    }
};

RunningFrame* g_frame = nullptr;

void BM_AnswerField(benchmark::State& state) {
    if (g_frame == nullptr || g_frame->answer == nullptr) {
        state.SkipWithError("the main window did not start a run");
        return;
    }
    g_frame->frame->activateWindow();
    if (!QTest::qWaitForWindowActive(g_frame->frame.get())) {
        state.SkipWithError("the main window never became active");
        return;
    }
    MeasureTyping(state, *g_frame->answer);
}

void BM_BareLineEdit(benchmark::State& state) {
    QWidget window;
    QLineEdit field(&window);
    if (g_frame != nullptr && g_frame->answer != nullptr) {
        field.setFont(g_frame->answer->font());
        field.setGeometry(g_frame->answer->geometry());
        window.resize(g_frame->frame->size());
        window.setPalette(g_frame->frame->View()->palette());
        window.setAutoFillBackground(true);
        field.setPalette(g_frame->answer->palette());
    }
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the bare line edit never became active");
        return;
    }
    MeasureTyping(state, field);
}

// Alternated and repeated: on a shared machine the load changes between
// runs, and the median CPU time of each says more than one long run.
constexpr int kRepetitions = 5;
BENCHMARK(BM_BareLineEdit)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_AnswerField)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(kRepetitions)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace drusk

using namespace drusk;

int main(int argc, char** argv) {
    PreferOffscreen();
    qInstallMessageHandler(IgnoreMessages);
    QApplication application(argc, argv);
    RunningFrame frame;
    g_frame = &frame;
    const BenchResults results = RunBenchmarks(argc, argv);
    const auto answer = results.find("BM_AnswerField");
    const auto bare = results.find("BM_BareLineEdit");
    const QByteArray platform = QGuiApplication::platformName().toLatin1();
    for (const auto& [kind, time] :
         {std::pair{"CPU", &BenchTimes::cpu}, std::pair{"real", &BenchTimes::real}}) {
        const double ratio = BenchRatio(results, "BM_AnswerField", "BM_BareLineEdit", time);
        if (ratio > 0) {
            std::printf(
                "per keystroke (%s, median %s time): answer field %.1f us, bare line edit "
                "%.1f us, ratio %.2f\n",
                platform.constData(), kind, answer->second.*time / kKeysPerIteration,
                bare->second.*time / kKeysPerIteration, ratio);
        }
    }
    g_frame = nullptr;
    return 0;
}
