// Cost of drusk2-term --check: time grows with the file's size and nothing
// else (bytes per second stay level from 1 MiB to 256 MiB), and memory does
// not grow with it (the resident-memory counter stays level too). Its floor is
// `grep -c +` on a 256 MiB list, measured in the same run: the ratio of the
// two is printed after the table.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "term/term_reports.h"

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
        benchmark::DoNotOptimize(CheckCommandLine(path.string(), 10, discard, discard));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
    state.SetLabel(std::to_string(state.range(0)) + " MiB");
    fs::remove(path);
}
BENCHMARK(BM_CheckFile)->Arg(1)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

constexpr int kFloorMiB = 256;

// The 256 MiB list both of the floor's benchmarks read, written once.
const std::string& FloorList() {
    static const std::string path = WriteList(
        fs::temp_directory_path() / "drusk-check-bench-floor.txt", std::size_t{kFloorMiB} << 20);
    return path;
}

// CPU seconds (user and system) of this process, or of its ended children:
// unlike wall-clock time, what other programs on a shared machine take is
// not counted.
double CpuSeconds(int who) {
    rusage usage = {};
    getrusage(who, &usage);
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// --check against its floor, `grep -c +` (a process of its own), on the same
// 256 MiB list, in CPU time: taken in turns, so that both meet the same
// state of a shared machine, and the fastest of each is kept. Returns false
// when grep failed.
bool MeasureAgainstGrep(int rounds, double& check, double& grep) {
    const std::string& path = FloorList();
    // The count goes to a file: with /dev/null as its output GNU grep stops
    // at the first match.
    const std::string command = "grep -c + '" + path + "' > '" + path + ".count'";
    check = grep = 1e9;
    for (int round = 0; round < rounds; ++round) {
        const double children = CpuSeconds(RUSAGE_CHILDREN);
        if (std::system(command.c_str()) != 0) {
            return false;
        }
        grep = std::min(grep, CpuSeconds(RUSAGE_CHILDREN) - children);
        const double self = CpuSeconds(RUSAGE_SELF);
        std::ostream discard(nullptr);
        benchmark::DoNotOptimize(CheckCommandLine(path, 10, discard, discard));
        check = std::min(check, CpuSeconds(RUSAGE_SELF) - self);
    }
    return true;
}

}  // namespace
}  // namespace drusk

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double check = 0;
    double grep = 0;
    if (drusk::MeasureAgainstGrep(5, check, grep)) {
        std::printf(
            "--check / grep -c + on %d MiB (CPU time, fastest of 5 in turns): %.0f ms / %.0f ms = "
            "%.2fx "
            "(target 3x); peak RSS %.1f MiB\n",
            drusk::kFloorMiB, check * 1e3, grep * 1e3, check / grep,
            static_cast<double>(drusk::PeakResidentKiB()) / 1024.0);
    } else {
        std::printf("grep -c + did not run: no floor for --check\n");
    }
    std::error_code ignored;
    const auto floorList = std::filesystem::temp_directory_path() / "drusk-check-bench-floor.txt";
    std::filesystem::remove(floorList, ignored);
    std::filesystem::remove(floorList.string() + ".count", ignored);
    return 0;
}
