// Runs every benchmark, then prints each case's time as a ratio to the
// floor measured in the same run, BM_Floor: what any implementation must do
// per frame at the least. With repetitions, the ratios are of the fastest
// repetition of each, the one least disturbed by whatever else the machine did.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const auto [known, added] = seconds.emplace(run.run_name.str(), run.GetAdjustedRealTime());
            known->second = std::min(known->second, run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        const auto floor = seconds.find("BM_Floor");
        if (floor == seconds.end())
            return;
        std::printf("\nratio to BM_Floor (%.1f us):\n", floor->second / 1000);
        for (const auto &[name, time] : seconds)
            if (name != floor->first)
                std::printf("  %-40s %6.2fx\n", name.c_str(), time / floor->second);
    }

private:
    std::map<std::string, double> seconds;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
