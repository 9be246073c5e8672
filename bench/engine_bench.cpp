// Costs of the drill engine: Start and Reset must not grow with the file, a
// level read is a handful of blocks, and a question is checked and moved on
// in well under a microsecond.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/drill_engine.h"
#include "engine/vocab_stream.h"

namespace drusk {
namespace {

namespace fs = std::filesystem;

// A form that shows nothing; it answers from the engine's own queue, wrongly
// every `missEvery`-th time so that missed questions go round the queue too.
class NullDisplay : public DrillDisplay {
public:
    void Refresh(const DisplayValues&) override {}
    std::string GetAnswerText() override {
        if (engine == nullptr || (missEvery > 0 && ++answers % missEvery == 0)) {
            return "miss";
        }
        return engine->State().records[0].side2;
    }
    void SetAnswerText(const std::string&) override {}
    void EnableAnswer(bool) override {}
    void FocusAnswer() override {}
    void SetButtonText(DrillText) override {}
    void EnableButton(bool) override {}
    void FocusButton() override {}
    void ShowMasteredDialog() override {}
    void ShowFailedDialog() override {}

    const DrillEngine* engine = nullptr;
    int missEvery = 0;
    long answers = 0;
};

std::string PairLines(int count, std::size_t sideLength = 0) {
    std::string text;
    for (int k = 1; k <= count; ++k) {
        std::string side1 = "word" + std::to_string(k);
        std::string side2 = "translation" + std::to_string(k);
        if (sideLength > 0) {
            side1.resize(sideLength, 'x');
            side2.resize(197 - sideLength, 'y');  // 198 bytes: one piece per line
        }
        text += side1 + "+" + side2 + "\n";
    }
    return text;
}

// One German list of 3000 pairs, 180 letters a line with nine umlauts, in the
// three ways it is saved: UTF-8, Windows-1252 and UTF-16 with its mark. Every
// line is one piece in each.
enum GermanEncoding { kGermanUtf8, kGerman1252, kGermanUtf16 };

std::string GermanLines(GermanEncoding encoding) {
    std::string text = encoding == kGermanUtf16 ? "\xFF\xFE" : "";
    for (int k = 1; k <= 3000; ++k) {
        std::string letters = "Wort" + std::to_string(k) + "+";
        while (letters.size() < 180) {
            letters += letters.size() % 20 == 0 ? '\xFC' : 'a';  // U+00FC, the same byte in 1252
        }
        letters += '\n';
        for (const char c : letters) {
            const auto code = static_cast<unsigned char>(c);
            if (encoding == kGermanUtf16) {
                text += c;
                text += '\0';
            } else if (encoding == kGermanUtf8 && code >= 0x80) {
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                text += c;
            }
        }
    }
    return text;
}

// The generated vocabulary files, made once and removed when the program ends.
class Fixtures {
public:
    static const Fixtures& Get() {
        static const Fixtures fixtures;
        return fixtures;
    }
    ~Fixtures() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string small, huge, longLines, run;
    std::string german[3];

private:
    Fixtures() {
        dir_ = fs::temp_directory_path() /
               ("drusk-engine-bench-" +
                std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(dir_);
        const std::string pairs = PairLines(60);  // about 1 KiB
        small = Write("small.txt", pairs.substr(0, pairs.rfind('\n', 1024) + 1));
        // 1 GiB: real pairs first, then a sparse tail; only the first blocks are ever read.
        huge = Write("huge.txt", PairLines(2000));
        fs::resize_file(huge, std::uintmax_t{1} << 30);
        longLines = Write("long.txt", PairLines(3000, 99));
        run = Write("run.txt", PairLines(100000));
        for (const GermanEncoding encoding : {kGermanUtf8, kGerman1252, kGermanUtf16}) {
            german[encoding] =
                Write("german-" + std::to_string(encoding) + ".txt", GermanLines(encoding));
        }
    }
    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir_ / name;
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path dir_;
};

const std::string& FileFor(const benchmark::State& state) {
    const Fixtures& files = Fixtures::Get();
    return state.range(0) == 0 ? files.small : files.huge;
}

void Label(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "1 KiB file" : "1 GiB file");
}

template <typename Step>
double Seconds(Step step) {
    const auto begin = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void BM_Start(benchmark::State& state) {
    const std::string& path = FileFor(state);
    NullDisplay display;
    DrillEngine engine(display);
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { engine.Start(path); }));
        engine.Reset();
    }
    Label(state);
}
BENCHMARK(BM_Start)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Reset(benchmark::State& state) {
    const std::string& path = FileFor(state);
    NullDisplay display;
    DrillEngine engine(display);
    for (auto _ : state) {
        engine.Start(path);
        state.SetIterationTime(Seconds([&] { engine.Reset(); }));
    }
    Label(state);
}
BENCHMARK(BM_Reset)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_StartThenReset(benchmark::State& state) {
    const std::string& path = FileFor(state);
    NullDisplay display;
    DrillEngine engine(display);
    for (auto _ : state) {
        engine.Start(path);
        engine.Reset();
    }
    Label(state);
}
BENCHMARK(BM_StartThenReset)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reads one level of 30 pieces from `path` each round, as ReadLevel reads
// them, opening the file again whenever it has ended.
void ReadLevels(benchmark::State& state, const std::string& path) {
    VocabStream stream;
    stream.Open(path);
    char line[kLineCapacity];
    for (auto _ : state) {
        for (int i = 0; i < kMaxQuestionsPerLevel; ++i) {
            stream.ReadLine(line);
        }
        benchmark::DoNotOptimize(line);
        if (stream.AtEnd() || stream.HasFailed()) {
            state.PauseTiming();
            stream.Close();
            stream.Open(path);
            state.ResumeTiming();
        }
    }
}

// One level of 30 lines of 198 bytes.
void BM_ReadLevelLines(benchmark::State& state) {
    ReadLevels(state, Fixtures::Get().longLines);
    state.SetBytesProcessed(state.iterations() * kMaxQuestionsPerLevel * (kPieceBytes - 1));
    state.SetLabel("30 lines of 198 bytes");
}
BENCHMARK(BM_ReadLevelLines)->Unit(benchmark::kMicrosecond);

// One level of 30 lines of the German list from each of its three files in
// turn, each level timed on its own, so that the three figures come from the
// same moments of the same run: the decoding of UTF-16 and of a code page
// should cost at most half as much again as reading UTF-8 (ratio 1.5).
void BM_ReadLevelEncoded(benchmark::State& state) {
    // German desktop, no override: the UTF-8 file is UTF-8 and the 1252 file
    // is found to be in the desktop's code page.
    for (const char* name : {"DRUSK_CODEPAGE", "LC_ALL", "LC_CTYPE"}) {
        ::unsetenv(name);
    }
    ::setenv("LANG", "de_DE.UTF-8", 1);
    static const char* const kNames[] = {"UTF-8", "Windows-1252", "UTF-16"};
    VocabStream streams[3];
    double seconds[3] = {};
    char line[kLineCapacity];
    for (int encoding = kGermanUtf8; encoding <= kGermanUtf16; ++encoding) {
        streams[encoding].Open(Fixtures::Get().german[encoding]);
        streams[encoding].ReadLine(line);
        const std::string first(line);
        if (first.find("Wort1+") != 0 || first.find("a\xC3\xBC") == std::string::npos ||
            first.size() < 180) {
            state.SkipWithError((std::string(kNames[encoding]) + ": first line misread").c_str());
            return;
        }
    }
    for (auto _ : state) {
        for (int encoding = kGermanUtf8; encoding <= kGermanUtf16; ++encoding) {
            VocabStream& stream = streams[encoding];
            seconds[encoding] += Seconds([&] {
                for (int i = 0; i < kMaxQuestionsPerLevel; ++i) {
                    stream.ReadLine(line);
                }
                benchmark::DoNotOptimize(line);
            });
            if (stream.AtEnd() || stream.HasFailed()) {
                stream.Close();
                stream.Open(Fixtures::Get().german[encoding]);
            }
        }
    }
    const auto perLevel = [&state](double total) {
        return benchmark::Counter(total * 1e6 / static_cast<double>(state.iterations()));
    };
    state.counters["utf8_us"] = perLevel(seconds[kGermanUtf8]);
    state.counters["cp1252_us"] = perLevel(seconds[kGerman1252]);
    state.counters["utf16_us"] = perLevel(seconds[kGermanUtf16]);
    if (seconds[kGermanUtf8] > 0) {
        state.counters["cp1252_ratio"] = seconds[kGerman1252] / seconds[kGermanUtf8];
        state.counters["utf16_ratio"] = seconds[kGermanUtf16] / seconds[kGermanUtf8];
    }
    state.SetLabel("a level of each; target ratio at most 1.5");
}
BENCHMARK(BM_ReadLevelEncoded)->Unit(benchmark::kMicrosecond);

// Start with 30 questions per level: opening the file, reading, splitting and
// shuffling a whole level and showing its first question.
void BM_StartReadsALevelOf30(benchmark::State& state) {
    const std::string& path = Fixtures::Get().longLines;
    NullDisplay display;
    DrillEngine engine(display);
    DrillSettings settings;
    settings.questionsPerLevel = kMaxQuestionsPerLevel;
    settings.randomOrder = true;
    engine.ApplySettings(settings);
    for (auto _ : state) {
        state.SetIterationTime(Seconds([&] { engine.Start(path); }));
        if (engine.State().remaining != kMaxQuestionsPerLevel) {
            state.SkipWithError("the level was not read whole");
            break;
        }
        engine.Reset();
    }
}
BENCHMARK(BM_StartReadsALevelOf30)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 100,000 questions, each checked and moved on (two presses), one in seven
// missed; a run that ends mastered starts again.
void BM_HundredThousandQuestions(benchmark::State& state) {
    constexpr long kQuestions = 100000;
    const std::string& path = Fixtures::Get().run;
    NullDisplay display;
    DrillEngine engine(display);
    display.engine = &engine;
    display.missEvery = 7;
    DrillSettings settings;
    settings.passMark = 0;
    engine.ApplySettings(settings);
    for (auto _ : state) {
        engine.Start(path);
        for (long q = 0; q < kQuestions; ++q) {
            engine.PressButton();
            if (engine.CanStart()) {  // the run ended at this check
                engine.Start(path);
                continue;
            }
            engine.PressButton();
            if (engine.CanStart()) {  // the next level was empty
                engine.Start(path);
            }
        }
        engine.Reset();
    }
    state.SetItemsProcessed(state.iterations() * kQuestions);
    state.counters["per_question"] = benchmark::Counter(
        static_cast<double>(kQuestions),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HundredThousandQuestions)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drusk

BENCHMARK_MAIN();
