// Runs every registered benchmark and prints one "figure: value" line per figure.
// A figure is a pair of benchmarks named "<figure>/subject" and "<figure>/baseline",
// printed as the ratio of their CPU times per iteration; a benchmark that sets the user
// counter "count" is printed as that count instead. Benchmarks run with UseRealTime are
// compared in wall time. With --times, every benchmark's CPU
// time per iteration is printed first.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct FigureTimes {
    double subject = 0;
    double baseline = 0;
    bool isCount = false;
    double count = 0;
};

class FigureReporter final : public benchmark::BenchmarkReporter {
public:
    explicit FigureReporter(bool printTimes) : printTimes_(printTimes) {}

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            const std::string name = run.benchmark_name();
            const auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            FigureTimes& figure = FigureNamed(name.substr(0, slash));
            if (auto it = run.counters.find("count"); it != run.counters.end()) {
                figure.isCount = true;
                figure.count = it->second.value;
            }
            const bool isBaseline = name.compare(slash + 1, 8, "baseline") == 0;
            // Benchmarks that wait (on sockets, other threads) are measured in wall time.
            const double time = name.ends_with("/real_time") ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            (isBaseline ? figure.baseline : figure.subject) = time;
            if (printTimes_) std::printf("  %s: %.1f ns\n", name.c_str(), time);
        }
    }

    void Finalize() override {
        for (const auto& name : order_) {
            const auto& f = figures_.at(name);
            if (f.isCount)
                std::printf("%s: %.0f\n", name.c_str(), f.count);
            else if (f.baseline > 0)
                std::printf("%s: %.2f\n", name.c_str(), f.subject / f.baseline);
        }
    }

private:
    FigureTimes& FigureNamed(const std::string& name) {
        if (!figures_.count(name)) order_.push_back(name);
        return figures_[name];
    }
    bool printTimes_;
    std::map<std::string, FigureTimes> figures_;
    std::vector<std::string> order_;
};

}  // namespace

int main(int argc, char** argv) {
    bool printTimes = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--times") printTimes = true;
    benchmark::Initialize(&argc, argv);
    FigureReporter reporter(printTimes);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
