// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every benchmark, then prints each case's time as a ratio to the
// floor measured in the same run: BM_Floor, what any implementation must do
// per frame at the least, or the floor that the case's label names
// ("floor BM_FilesFloor/4000"). With repetitions, the ratios are of the fastest
// repetition of each, the one least disturbed by whatever else the machine did.
// Google Benchmark's flags all work as documented; the ratios follow the
// console output only, and tools/bench_ratios.py computes them from JSON.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <map>
#include <string>
#include <vector>

namespace {

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            // In seconds per iteration, whatever unit the case reports in.
            const double time = run.real_accumulated_time / double(run.iterations);
            const std::string name = caseName(run.run_name.str());
            const auto [known, added] = seconds.emplace(name, time);
            known->second = std::min(known->second, time);
            if (run.report_label.rfind(FloorLabel, 0) == 0)
                floors[name] = run.report_label.substr(FloorLabel.size());
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printRatios() const
    {
        std::map<std::string, std::vector<std::string>> cases; // by their floor
        for (const auto &[name, time] : seconds) {
            const auto floor = floors.find(name);
            if (name != "BM_Floor")
                cases[floor == floors.end() ? "BM_Floor" : floor->second].push_back(name);
        }
        for (const auto &[floor, names] : cases) {
            const auto floorTime = seconds.find(floor);
            if (floorTime == seconds.end())
                continue;
            std::printf("\nratio to %s (%.1f us):\n", floor.c_str(), floorTime->second * 1e6);
            for (const std::string &name : names)
                if (name != floor && !isFloor(name))
                    std::printf("  %-40s %6.2fx\n", name.c_str(), seconds.at(name) / floorTime->second);
        }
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
    // The run's name without the parts that say how it was run
    // ("iterations:3", "manual_time"), as a floor's label names it.
    static std::string caseName(const std::string &runName)
    {
        std::string name;
        std::size_t start = 0;
        while (start <= runName.size()) {
            const std::size_t end = std::min(runName.find('/', start), runName.size());
            const std::string part = runName.substr(start, end - start);
            if (part.find(':') == std::string::npos && part != "manual_time" && part != "real_time" && part != "process_time")
                name += (name.empty() ? "" : "/") + part;
            start = end + 1;
        }
        return name;
    }

    // A case that has a floor of its own names it in its label.
    inline static const std::string FloorLabel = "floor ";

    bool isFloor(const std::string &name) const
    {
        return std::any_of(floors.begin(), floors.end(), [&](const auto &entry) { return entry.second == name; });
    }

    std::map<std::string, double> seconds;
    std::map<std::string, std::string> floors; // a case's floor, where it is not BM_Floor
};

// The value of --benchmark_NAME=VALUE, or `otherwise`; read before
// Google Benchmark takes its flags out of the arguments.
std::string flag(int argc, char **argv, const std::string &name, const std::string &otherwise)
{
    const std::string prefix = "--benchmark_" + name + "=";
    std::string value = otherwise;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0)
            value = argv[i] + prefix.size();
    return value;
}

// Colour as --benchmark_color asks: auto (the default) where the output is a terminal.
benchmark::ConsoleReporter::OutputOptions consoleOptions(const std::string &color)
{
    const bool colored = color == "true" || color == "yes" || color == "1" || color == "on"
                      || ((color == "auto" || color.empty()) && isatty(fileno(stdout)));
    return colored ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::string format = flag(argc, argv, "format", "console");
    const std::string color = flag(argc, argv, "color", "auto");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (format != "console") {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        RatioReporter reporter(consoleOptions(color));
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios();
    }
    benchmark::Shutdown();
    return 0;
}
