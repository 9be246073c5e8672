// Cost of an answer in drusk2-term's drill beside its floor: a minimal loop
// that asks the same questions through the same streams (a prompt flushed,
// a line read, compared and judged, the verdict printed). In the table both
// run in-process on string streams, the input tied to the output as std::cin
// is to std::cout. The ratio printed after it is of the programs themselves,
// 200,000 answers piped in and the output to /dev/null, as a learner's
// script would run them: drusk2-term, and this program run as the loop.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "term/term_drill.h"

namespace drusk {
namespace {

namespace fs = std::filesystem;

constexpr int kAnswers = 200000;

// An output that takes everything and keeps nothing, through a buffer as a
// pipe's output is, so that formatting and flushing cost what they cost.
class SinkBuffer : public std::streambuf {
public:
    SinkBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
    int_type overflow(int_type c) override {
        setp(buffer_, buffer_ + sizeof buffer_);
        return traits_type::not_eof(c);
    }
    int sync() override {
        ++flushes;
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

public:
    long flushes = 0;

private:
    char buffer_[4096];
};

struct Fixture {
    std::string path;
    std::vector<std::string> questions, answers;
    std::string input;  // every answer, one a line, all right
};

const Fixture& Pairs() {
    static const Fixture fixture = [] {
        Fixture f;
        f.path = (fs::temp_directory_path() / "drusk-term-bench.txt").string();
        std::ofstream out(f.path, std::ios::binary | std::ios::trunc);
        for (int k = 1; k <= kAnswers; ++k) {
            f.questions.push_back("word" + std::to_string(k));
            f.answers.push_back("translation" + std::to_string(k));
            out << f.questions.back() << '+' << f.answers.back() << '\n';
            f.input += f.answers.back() + '\n';
        }
        return f;
    }();
    return fixture;
}

void BM_TermDrill(benchmark::State& state) {
    const Fixture& f = Pairs();
    TermOptions options;
    options.path = f.path;
    options.settings.questionsPerLevel = static_cast<int>(state.range(0));
    const volatile std::sig_atomic_t never = 0;
    long flushes = 0;
    for (auto _ : state) {
        SinkBuffer sink;
        std::ostream out(&sink);
        std::istringstream in(f.input);
        in.tie(&out);
        benchmark::DoNotOptimize(RunDrill(options, in, out, out, false, never));
        flushes = sink.flushes;
    }
    state.SetItemsProcessed(state.iterations() * kAnswers);
    state.counters["flushes_per_answer"] = static_cast<double>(flushes) / kAnswers;
}
BENCHMARK(BM_TermDrill)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

// The floor: the same questions asked and judged in the plainest way.
void BM_MinimalLoop(benchmark::State& state) {
    const Fixture& f = Pairs();
    for (auto _ : state) {
        SinkBuffer sink;
        std::ostream out(&sink);
        std::istringstream in(f.input);
        in.tie(&out);
        long right = 0;
        std::string line;
        for (int k = 0; k < kAnswers; ++k) {
            out << "Question: " << f.questions[k] << "\nYour answer: " << std::flush;
            if (!std::getline(in, line)) {
                break;
            }
            const bool correct = line == f.answers[k];
            right += correct ? 1 : 0;
            out << "Result: " << (correct ? "Correct!" : "Incorrect!")
                << "\nScore: " << 100 * right / (k + 1) << '\n';
        }
        benchmark::DoNotOptimize(right);
    }
    state.SetItemsProcessed(state.iterations() * kAnswers);
}
BENCHMARK(BM_MinimalLoop)->Unit(benchmark::kMillisecond);

// The floor as a program: `term_bench --minimal-loop FILE`, the answers on
// standard input. FILE holds "question+answer" lines.
int MinimalLoopProgram(const char* path) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> questions, answers;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t plus = line.find('+');
        questions.push_back(line.substr(0, plus));
        answers.push_back(line.substr(plus + 1));
    }
    long right = 0;
    std::string line;
    for (std::size_t k = 0; k < questions.size(); ++k) {
        std::cout << "Question: " << questions[k] << "\nYour answer: " << std::flush;
        if (!std::getline(std::cin, line)) {
            break;
        }
        const bool correct = line == answers[k];
        right += correct ? 1 : 0;
        std::cout << "Result: " << (correct ? "Correct!" : "Incorrect!")
                  << "\nScore: " << 100 * right / static_cast<long>(k + 1) << '\n';
    }
    return 0;
}

double ChildCpuSeconds() {
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds of the fastest of `rounds` runs of `command`, or a negative
// number when it failed.
double FastestRun(const std::string& command, int rounds) {
    double fastest = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const double before = ChildCpuSeconds();
        const int status = std::system(command.c_str());
        if (status == -1) {
            return -1;
        }
        fastest = std::min(fastest, ChildCpuSeconds() - before);
    }
    return fastest;
}

}  // namespace
}  // namespace drusk

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--minimal-loop") {
        return drusk::MinimalLoopProgram(argv[2]);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const drusk::Fixture& f = drusk::Pairs();
    const std::string answers = f.path + ".answers";
    std::ofstream(answers, std::ios::binary) << f.input;
    const std::string quiet = " < '" + answers + "' > /dev/null";
    const std::string self = argv[0];
    for (int perLevel : {10, 30}) {
        // Taken in turns, so that both meet the same state of a shared machine.
        double drill = 1e9;
        double loop = 1e9;
        for (int round = 0; round < 5; ++round) {
            drill = std::min(
                drill, drusk::FastestRun(std::string(DRUSK_TERM_PATH) + " --per-level " +
                                             std::to_string(perLevel) + " '" + f.path + "'" + quiet,
                                         1));
            loop = std::min(
                loop, drusk::FastestRun(self + " --minimal-loop '" + f.path + "'" + quiet, 1));
        }
        std::printf(
            "drusk2-term --per-level %d / minimal loop, %d answers piped in (CPU time, fastest "
            "of 5 in turns): %.0f ms / %.0f ms = %.2fx (target 1.5x); %.2f us an answer\n",
            perLevel, drusk::kAnswers, drill * 1e3, loop * 1e3, drill / loop,
            drill * 1e6 / drusk::kAnswers);
    }
    std::error_code ignored;
    std::filesystem::remove(f.path, ignored);
    std::filesystem::remove(answers, ignored);
    return 0;
}
