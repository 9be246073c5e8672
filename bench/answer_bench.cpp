// A 64 k paste into the answer field: the validator keeps the field within
// the engine's byte limit. Measured on the validator alone, and through a
// line edit as the form uses it (offscreen).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QString>

#include "bench/bench_support.h"
#include "form/answer_validator.h"
#include "form/drusk2_view.h"

namespace drusk {
namespace {

constexpr int kPasteLength = 64 * 1024;

// Latin, Japanese (3 bytes in UTF-8) and emoji with a modifier (8 bytes,
// two surrogate pairs) cut differently; all must cost the same order.
QString Paste(int kind) {
    switch (kind) {
        case 0:
            return QString(kPasteLength, QLatin1Char('x'));
        case 1:
            return QString(kPasteLength, QChar(0x8A9E));
        default:
            return QString::fromUcs4(U"\U0001F44D\U0001F3FD").repeated(kPasteLength / 4);
    }
}

void BM_ValidatePaste(benchmark::State& state) {
    const QString paste = Paste(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A fresh validator: the paste goes into an empty field.
        const AnswerBytesValidator validator(CDrusk2View::kMaxAnswerBytes, nullptr);
        QString input = paste;
        int pos = static_cast<int>(input.size());
        benchmark::DoNotOptimize(validator.validate(input, pos));
        benchmark::DoNotOptimize(input);
    }
}
BENCHMARK(BM_ValidatePaste)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PasteIntoLineEdit(benchmark::State& state) {
    const QString paste = Paste(static_cast<int>(state.range(0)));
    QLineEdit edit;
    AnswerBytesValidator::Install(edit, CDrusk2View::kMaxAnswerBytes);
    for (auto _ : state) {
        edit.clear();
        edit.insert(paste);
        benchmark::DoNotOptimize(edit.text());
    }
}
BENCHMARK(BM_PasteIntoLineEdit)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace drusk

using namespace drusk;

int main(int argc, char** argv) {
    PreferOffscreen();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
