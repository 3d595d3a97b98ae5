// The network services against hand-written equivalents:
//   http_roundtrip  200 GETs to a loopback server in flight together through the engine's
//                   client, pumped by frames, versus the same 200 through curl's multi
//                   interface driven directly;
//   queue_store     one HTTPSender.Send with 200 requests queued (the queue's JSON written
//                   to the store and flushed), versus one preference write of the same text
//                   and a flush.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransfer.h"
#include "platform/prefs/Prefs.h"
#include "services/net/HTTPSender.h"
#include "tests/platform/net/loopback/LoopbackServer.h"

namespace {

constexpr int kRequests = 200;
constexpr double kFrame = 0.1;

void HttpRoundtripSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    net_testing::LoopbackServer server;
    server.Answer("/ping", 200, "pong");
    engine::Engine engine;
    engine::HttpClient& client = engine::HttpClient::Of(engine);
    std::vector<std::shared_ptr<engine::HttpTransfer>> transfers;
    for (auto _ : state) {
        transfers.clear();
        for (int i = 0; i < kRequests; ++i)
            transfers.push_back(engine::HttpTransfer::Get(server.Url("/ping"))->Send(engine));
        while (client.InFlight() > 0) {
            client.WaitForActivity(kFrame);
            engine.Step(kFrame);
        }
        benchmark::DoNotOptimize(transfers.back()->Body().size());
    }
}

// The same GETs with one easy handle each, performed and polled until all are done.
void HttpRoundtripBaseline(benchmark::State& state) {
    net_testing::LoopbackServer server;
    server.Answer("/ping", 200, "pong");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    const std::string url = server.Url("/ping");
    std::vector<std::string> bodies(kRequests);
    std::vector<CURL*> handles(kRequests);
    auto write = +[](char* data, std::size_t size, std::size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, size * count);
        return size * count;
    };
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            bodies[i].clear();
            handles[i] = curl_easy_init();
            curl_easy_setopt(handles[i], CURLOPT_URL, url.c_str());
            curl_easy_setopt(handles[i], CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(handles[i], CURLOPT_WRITEFUNCTION, write);
            curl_easy_setopt(handles[i], CURLOPT_WRITEDATA, &bodies[i]);
            curl_multi_add_handle(multi, handles[i]);
        }
        int running = kRequests;
        while (running > 0) {
            curl_multi_perform(multi, &running);
            if (running > 0) curl_multi_poll(multi, nullptr, 0, static_cast<int>(kFrame * 1000), nullptr);
        }
        for (CURL* handle : handles) {
            curl_multi_remove_handle(multi, handle);
            curl_easy_cleanup(handle);
        }
        benchmark::DoNotOptimize(bodies.back().size());
    }
    curl_multi_cleanup(multi);
}

std::shared_ptr<Corvane::HTTPRequest> ScoreRequest(int i) {
    return std::make_shared<Corvane::HTTPRequest>(
        "http://127.0.0.1:9/report", Corvane::HTTPRequest::Dictionary{{"level", std::to_string(i)}, {"score", "1200"}},
        Corvane::HTTPRequest::Dictionary{{"X-Game", "Dropstep"}}, Corvane::MethodType::POST);
}

void QueueStoreSubject(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const BenchFolder folder;
    engine::Prefs::OpenFile(folder.File("prefs.sqlite"));
    {
        engine::Engine engine;
        auto sender = engine::SceneObject::Create("Net")->Add<Corvane::HTTPSender>();
        for (int i = 0; i < kRequests - 1; ++i) sender->Send(ScoreRequest(i));
        const auto last = ScoreRequest(kRequests);
        sender->Send(last);
        sender->StopAllRoutines();
        // A resend keeps the queue at 200 requests and stores it once. Ending its routine
        // (which lets go of the request) and the frame that clears it up are not timed.
        for (auto _ : state) {
            sender->Send(last, true);
            state.PauseTiming();
            sender->StopAllRoutines();
            engine.Step(0);
            state.ResumeTiming();
        }
    }
    engine::Prefs::Install(nullptr);
}

void QueueStoreBaseline(benchmark::State& state) {
    const BenchFolder folder;
    engine::Prefs::OpenFile(folder.File("prefs.sqlite"));
    Corvane::HTTPRequestContainer container;
    for (int i = 0; i < kRequests; ++i) container.Requests.push_back(ScoreRequest(i));
    const std::string text = container.ToJson();
    for (auto _ : state) {
        engine::Prefs::SetString("storage", text);
        engine::Prefs::Flush();
    }
    engine::Prefs::Install(nullptr);
}

}  // namespace

// Wall time: most of a round trip is spent waiting on sockets and in the server's threads.
BENCHMARK(HttpRoundtripSubject)->Name("http_roundtrip/subject")->UseRealTime();
BENCHMARK(HttpRoundtripBaseline)->Name("http_roundtrip/baseline")->UseRealTime();
BENCHMARK(QueueStoreSubject)->Name("queue_store/subject");
BENCHMARK(QueueStoreBaseline)->Name("queue_store/baseline");
