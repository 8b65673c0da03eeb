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
            // In seconds per iteration, whatever unit the case reports in.
            const double time = run.real_accumulated_time / double(run.iterations);
            const auto [known, added] = seconds.emplace(run.run_name.str(), time);
            known->second = std::min(known->second, time);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        const auto floor = seconds.find("BM_Floor");
        if (floor == seconds.end())
            return;
        std::printf("\nratio to BM_Floor (%.1f us):\n", floor->second * 1e6);
        for (const auto &[name, time] : seconds)
            if (name != floor->first)
                std::printf("  %-40s %6.2fx\n", name.c_str(), time / floor->second);
        printPerPixelGrowth();
    }

    // For the cases measured at 400 × 200 and 4000 × 4000: the time per
    // pixel of the large one as a ratio to that of the small one.
    void printPerPixelGrowth() const
    {
        const std::string small = "/400/200";
        const std::string large = "/4000/4000";
        bool first = true;
        for (const auto &[name, time] : seconds) {
            if (name.size() < small.size() || name.compare(name.size() - small.size(), small.size(), small) != 0)
                continue;
            const std::string base = name.substr(0, name.size() - small.size());
            const auto big = seconds.find(base + large);
            if (big == seconds.end())
                continue;
            if (first)
                std::printf("\ntime per pixel at 4000 x 4000, as a ratio to 400 x 200:\n");
            first = false;
            std::printf("  %-40s %6.2fx\n", base.c_str(), (big->second / 16e6) / (time / 80e3));
        }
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
