// The analytics reporter and the desktop Tally against hand-written equivalents:
//   analytics_report  TallyEventManager.FinishLevel with five arguments into the desktop
//                     SDK's buffer, versus building the same parameters by hand and
//                     appending them to a vector;
//   analytics_send    writing a batch of 100 buffered events durably, versus writing the
//                     same bytes with one write and fdatasync.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "platform/core/Log.h"
#include "platform/sdk/DesktopTally.h"
#include "services/analytics/TallyEventManager.h"

namespace {

constexpr int kBatch = 1000;
constexpr int kSendBatch = 100;

// Durable writes go to a folder beside the program rather than a memory-backed /tmp, so
// fdatasync reaches a disk.
std::filesystem::path DiskFolder() { return std::filesystem::current_path(); }

void AnalyticsReportSubject(benchmark::State& state) {
    const BenchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Tally::SetInstance(std::make_shared<engine::DesktopTally>(folder.File("tally.jsonl"), "bench"));
        state.ResumeTiming();
        for (int i = 0; i < kBatch; ++i) TallyEventManager::FinishLevel(7, false, 130, 12.9f, "red");
    }
    engine::Tally::SetInstance(nullptr);
}

void AnalyticsReportBaseline(benchmark::State& state) {
    struct Event {
        std::string name;
        engine::TallyParameters parameters;
    };
    std::vector<Event> buffer;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Event>().swap(buffer);
        state.ResumeTiming();
        for (int i = 0; i < kBatch; ++i) {
            engine::TallyParameters parameters;
            parameters.emplace_back("level", 7);
            parameters.emplace_back("result", std::string("lose"));
            parameters.emplace_back("progress", 100);
            parameters.emplace_back("time", 12);
            parameters.emplace_back("skin_name", std::string("red"));
            buffer.push_back({"level_finish", std::move(parameters)});
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

void FillBatch(engine::DesktopTally& tally) {
    for (int i = 0; i < kSendBatch; ++i)
        tally.ReportEvent("level_finish", {{"level", i},
                                           {"result", std::string("lose")},
                                           {"progress", 100},
                                           {"time", 12},
                                           {"skin_name", std::string("red")}});
}

void AnalyticsSendSubject(benchmark::State& state) {
    const BenchFolder folder(DiskFolder());
    engine::DesktopTally tally(folder.File("tally.jsonl"), "bench-session");
    for (auto _ : state) {
        state.PauseTiming();
        FillBatch(tally);
        state.ResumeTiming();
        benchmark::DoNotOptimize(tally.WriteBuffered());
    }
}

// The bytes of one batch as the subject writes them, taken from its file.
std::string BatchBytes(const BenchFolder& folder) {
    engine::DesktopTally tally(folder.File("sample.jsonl"), "bench-session");
    FillBatch(tally);
    tally.WriteBuffered();
    std::ifstream in(folder.File("sample.jsonl"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void AnalyticsSendBaseline(benchmark::State& state) {
    const BenchFolder folder(DiskFolder());
    const std::string bytes = BatchBytes(folder);
    const int fd = ::open(folder.File("raw.jsonl").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    for (auto _ : state) {
        benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
        ::fdatasync(fd);
    }
    ::close(fd);
}

}  // namespace

BENCHMARK(AnalyticsReportSubject)->Name("analytics_report/subject");
BENCHMARK(AnalyticsReportBaseline)->Name("analytics_report/baseline");
BENCHMARK(AnalyticsSendSubject)->Name("analytics_send/subject")->UseRealTime();
BENCHMARK(AnalyticsSendBaseline)->Name("analytics_send/baseline")->UseRealTime();
