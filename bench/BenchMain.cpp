// Runs every registered benchmark and prints one "figure: value" line per figure.
// A figure is a pair of benchmarks named "<figure>/subject" and "<figure>/baseline",
// printed as the ratio of their CPU times per iteration; a benchmark that sets the user
// counter "count" is printed as that count instead. Benchmarks run with UseRealTime are
// compared in wall time. With --times, every benchmark's CPU time per iteration is printed
// first, in the benchmark's unit.
// A figure may have a floor: a second pair, "<figure>/floor_subject" and
// "<figure>/floor_baseline", doing by hand the least the same work must (reading the same
// members, calling the same objects). The figure is then its ratio over the floor's ratio,
// followed by both ratios. A scaling figure whose per-item work takes nanoseconds grows with
// the caches its data leaves; over its floor, only what the engine adds to that is left.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct FigureTimes {
    double subject = 0;
    double baseline = 0;
    double floorSubject = 0;
    double floorBaseline = 0;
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
            // Benchmarks that wait (on sockets, other threads) are measured in wall time.
            const double time = name.ends_with("/real_time") ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            TimeOf(figure, name.substr(slash + 1, name.find('/', slash + 1) - slash - 1)) = time;
            if (printTimes_)
                std::printf("  %s: %.1f %s\n", name.c_str(), time, benchmark::GetTimeUnitString(run.time_unit));
        }
    }

    void Finalize() override {
        for (const auto& name : order_) {
            const auto& f = figures_.at(name);
            if (f.isCount)
                std::printf("%s: %.0f\n", name.c_str(), f.count);
            else if (f.baseline > 0 && f.floorBaseline > 0 && f.floorSubject > 0)
                std::printf("%s: %.2f (%.2f against a hand-written %.2f)\n", name.c_str(),
                            f.subject / f.baseline / (f.floorSubject / f.floorBaseline), f.subject / f.baseline,
                            f.floorSubject / f.floorBaseline);
            else if (f.baseline > 0)
                std::printf("%s: %.2f\n", name.c_str(), f.subject / f.baseline);
        }
    }

private:
    static double& TimeOf(FigureTimes& figure, const std::string& role) {
        if (role == "baseline") return figure.baseline;
        if (role == "floor_subject") return figure.floorSubject;
        if (role == "floor_baseline") return figure.floorBaseline;
        return figure.subject;
    }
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
