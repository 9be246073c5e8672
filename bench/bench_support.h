#pragma once

// What the window benchmarks share: running the benchmarks while keeping
// each one's time for the figures printed after the table, and a message
// handler that keeps Qt's warnings out of the measurements.

#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <map>
#include <string>
#include <vector>

namespace drusk {

// Time per iteration of one benchmark, in its own unit.
struct BenchTimes {
    double cpu = 0;
    double real = 0;
};

// Per benchmark function: its single run's times, or the median's when it
// was repeated.
using BenchResults = std::map<std::string, BenchTimes>;

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (single || median)) {
                results[run.run_name.function_name] = {run.GetAdjustedCPUTime(),
                                                       run.GetAdjustedRealTime()};
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    BenchResults results;
};

// Runs the benchmarks the command line chose (after Google Benchmark takes
// its flags out of it) and returns their times.
inline BenchResults RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.results;
}

// The ratio of benchmark `measured` to benchmark `baseline` by `time`, or a
// negative number when either did not run.
inline double BenchRatio(const BenchResults& results, const char* measured, const char* baseline,
                         double BenchTimes::*time) {
    const auto top = results.find(measured);
    const auto bottom = results.find(baseline);
    if (top == results.end() || bottom == results.end() || bottom->second.*time <= 0) {
        return -1;
    }
    return top->second.*time / bottom->second.*time;
}

// Offscreen unless QT_QPA_PLATFORM names a platform, so that a run on an X
// server (Xvfb) stays possible. Call before the QApplication is made.
inline void PreferOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// The offscreen platform warns on every fixed-size window that it cannot pass
// size hints on; printing that would be measured too.
inline void IgnoreMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace drusk
