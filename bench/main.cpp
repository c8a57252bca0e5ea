// Runs every registered benchmark with the usual console output, then prints the ratio of each
// pair registered through bench::AddRatio.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ratios.h"

namespace bench {
namespace {

struct Ratio {
    std::string label;
    std::string measured;
    std::string baseline;
};

std::vector<Ratio> &Ratios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

// The console reporter, keeping each benchmark's CPU time per iteration as it goes by.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                cpuTimes[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> cpuTimes;
};

} // namespace

bool AddRatio(const char *label, const char *measured, const char *baseline)
{
    Ratios().push_back({label, measured, baseline});
    return true;
}

} // namespace bench

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    bench::RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    for (const bench::Ratio &ratio : bench::Ratios()) {
        const auto measured = reporter.cpuTimes.find(ratio.measured);
        const auto baseline = reporter.cpuTimes.find(ratio.baseline);
        if (measured == reporter.cpuTimes.end() || baseline == reporter.cpuTimes.end() || baseline->second <= 0) {
            std::printf("ratio %s: not measured\n", ratio.label.c_str());
            continue;
        }
        std::printf("ratio %s: %.2f\n", ratio.label.c_str(), measured->second / baseline->second);
    }
    return 0;
}
