// Cost of converting another trainer's list: a CSV file of 1 MiB, 64 MiB and
// 1 GiB, written piece by piece before it is read. Time grows with the size
// alone, and the peak resident memory stays level: the file is never held.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "import/list_convert.h"

namespace drusk {
namespace {

namespace fs = std::filesystem;

// Spreadsheet rows up to `bytes` in size: quoted fields with separators and
// doubled quotes, a line break in every fiftieth row, and a row that is left
// out in every hundredth, so that every path of the reader is taken.
void WriteCsv(const fs::path& path, std::size_t bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string chunk;
    std::size_t written = 0;
    for (long k = 1; written < bytes; ++k) {
        chunk.clear();
        chunk += k % 100 == 0 ? "a+b," : "word" + std::to_string(k) + ",";
        chunk += k % 50 == 0 ? "\"two\r\nlines\""
                             : "\"trans, \"\"lation\"\" " + std::to_string(k) + "\"";
        chunk += ",extra\r\n";
        out << chunk;
        written += chunk.size();
    }
}

long PeakResidentKiB() {
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void BM_ConvertCsv(benchmark::State& state) {
    const std::size_t bytes = static_cast<std::size_t>(state.range(0)) << 20;
    const fs::path path = fs::temp_directory_path() /
                          ("drusk-convert-bench-" + std::to_string(state.range(0)) + ".csv");
    WriteCsv(path, bytes);
    const long before = PeakResidentKiB();
    for (auto _ : state) {
        // A stream without a buffer drops what it is given.
        std::ostream discard(nullptr);
        benchmark::DoNotOptimize(
            ConvertListFile(ConvertRequest{path.string(), ListFormat::kCsv, 0}, discard, discard));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
    state.counters["rss_growth_MiB"] = static_cast<double>(PeakResidentKiB() - before) / 1024.0;
    state.SetLabel(std::to_string(state.range(0)) + " MiB");
    fs::remove(path);
}
BENCHMARK(BM_ConvertCsv)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertCsv)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drusk

BENCHMARK_MAIN();
