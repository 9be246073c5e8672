// Cost of converting another trainer's list: a CSV file of 1 MiB, 64 MiB and
// 1 GiB, written piece by piece before it is read. Time grows with the size
// alone, and the peak resident memory stays level: the file is never held.
// A KVTML file whose one comment or attribute takes 20 or 40 MiB is refused
// after its first MiB, as quickly whatever its length; one with many comments
// just under that MiB converts in time that grows with its size alone.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "import/list_convert.h"
#include "term/term_reports.h"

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
        TermConvertReports reports(path.string(), discard);
        benchmark::DoNotOptimize(reports.Finish(
            ConvertListFile(ConvertRequest{path.string(), ListFormat::kCsv, 0}, discard, reports)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
    state.counters["rss_growth_MiB"] = static_cast<double>(PeakResidentKiB() - before) / 1024.0;
    state.SetLabel(std::to_string(state.range(0)) + " MiB");
    fs::remove(path);
}
BENCHMARK(BM_ConvertCsv)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertCsv)->Arg(1024)->Iterations(1)->Unit(benchmark::kMillisecond);

// A KVTML file with one entry, then `tokens` comments (kind 0) or entries
// whose tag holds an attribute (kind 1) of `tokenBytes` each.
void WriteKvtml(const fs::path& path, int kind, int tokens, std::size_t tokenBytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << "<?xml version=\"1.0\"?>\n<kvtml>\n<e><o>a</o><t>b</t></e>\n";
    // Written a block at a time, so that the peak memory is the reader's.
    const std::string block(1 << 16, 'x');
    const auto fill = [&] {
        for (std::size_t left = tokenBytes; left > 0;) {
            const std::size_t count = std::min(left, block.size());
            out.write(block.data(), static_cast<std::streamsize>(count));
            left -= count;
        }
    };
    for (int k = 0; k < tokens; ++k) {
        out << (kind == 0 ? "<!--" : "<e note=\"");
        fill();
        out << (kind == 0 ? "-->\n" : "\"><o>c</o><t>d</t></e>\n");
    }
    out << "</kvtml>\n";
}

void RunKvtml(benchmark::State& state, const fs::path& path, std::size_t bytes) {
    const long before = PeakResidentKiB();
    for (auto _ : state) {
        std::ostream discard(nullptr);
        TermConvertReports reports(path.string(), discard);
        benchmark::DoNotOptimize(reports.Finish(ConvertListFile(
            ConvertRequest{path.string(), ListFormat::kKvtml, 0}, discard, reports)));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
    state.counters["rss_growth_MiB"] = static_cast<double>(PeakResidentKiB() - before) / 1024.0;
    fs::remove(path);
}

// One comment or attribute of range(1) MiB: refused at its first MiB.
void BM_ConvertKvtmlHugeToken(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const std::size_t bytes = static_cast<std::size_t>(state.range(1)) << 20;
    const fs::path path = fs::temp_directory_path() / "drusk-convert-bench-token.kvtml";
    WriteKvtml(path, kind, 1, bytes);
    state.SetLabel(std::string(kind == 0 ? "comment" : "attribute") + " of " +
                   std::to_string(state.range(1)) + " MiB");
    RunKvtml(state, path, bytes);
}
BENCHMARK(BM_ConvertKvtmlHugeToken)
    ->Args({0, 20})
    ->Args({0, 40})
    ->Args({1, 20})
    ->Args({1, 40})
    ->Unit(benchmark::kMillisecond);

// range(1) comments or attributes just under a MiB each: all converted.
void BM_ConvertKvtmlLongTokens(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const int tokens = static_cast<int>(state.range(1));
    const std::size_t tokenBytes = (std::size_t{1} << 20) - 64;
    const fs::path path = fs::temp_directory_path() / "drusk-convert-bench-tokens.kvtml";
    WriteKvtml(path, kind, tokens, tokenBytes);
    state.SetLabel(std::to_string(tokens) + (kind == 0 ? " comments" : " attributes") +
                   " of 1 MiB");
    RunKvtml(state, path, tokenBytes * static_cast<std::size_t>(tokens));
}
BENCHMARK(BM_ConvertKvtmlLongTokens)
    ->Args({0, 20})
    ->Args({0, 40})
    ->Args({1, 20})
    ->Args({1, 40})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace drusk

BENCHMARK_MAIN();
