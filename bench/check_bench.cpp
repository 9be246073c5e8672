// Cost of drusk2-term --check: time grows with the file's size and nothing
// else (bytes per second stay level from 1 MiB to 64 MiB), and memory does not
// grow with it (the resident-memory counter stays level too).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "vocab_check.h"

namespace drusk {
namespace {

namespace fs = std::filesystem;

// Distinct pairs, one in every hundred with a fault to report, up to
// `bytes` in size.
std::string WriteList(const fs::path& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::size_t written = 0;
    for (long k = 1; written < bytes; ++k) {
        const std::string line = "word" + std::to_string(k) + (k % 100 == 0 ? " +" : "+") +
                                 "translation" + std::to_string(k) + "\n";
        out << line;
        written += line.size();
    }
    return path.string();
}

long PeakResidentKiB() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_CheckFile(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const fs::path path = fs::temp_directory_path() /
                          ("drusk-check-bench-" + std::to_string(state.range(0)) + ".txt");
    WriteList(path, bytes);
    for (auto _ : state) {
        // A stream without a buffer drops what it is given: the reports cost
        // their formatting, but take no memory here.
        std::ostream discard(nullptr);
        benchmark::DoNotOptimize(CheckVocabularyFile(path.string(), 10, discard, discard));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
    state.SetLabel(std::to_string(state.range(0)) + " MiB");
    fs::remove(path);
}
BENCHMARK(BM_CheckFile)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drusk

BENCHMARK_MAIN();
