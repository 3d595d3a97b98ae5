/*
 * Drives the sender against a loopback server and checks both what arrives there and what stays in
 * the "storage" preference. The common path is that Send stores a request and starts it, frames
 * are pumped until the network is idle, and then a success has removed the entry while a failure
 * has left it queued. ResendAll works from the stored text and needs the network to count as
 * reachable, so the tests set the reachability override around that call and lift it straight
 * after. The last test runs two engines in turn over one preference file.
 */
#include "services/net/HTTPSender.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>

#include "platform/net/Reachability.h"
#include "platform/prefs/Prefs.h"
#include "services/config/CustomPrefs.h"
#include "tests/platform/net/loopback/FramePump.h"
#include "tests/platform/net/loopback/LoopbackServer.h"
#include "tests/support/EngineFixture.h"

namespace {

using Corvane::CustomPrefs;
using Corvane::HTTPRequest;
using Corvane::HTTPSender;
using Corvane::MethodType;
using engine::LogLevel;
using net_testing::PumpUntil;
using net_testing::PumpUntilIdle;

constexpr const char* kEmptyQueue = R"({"Requests":[]})";

// Answers with the statuses given, one per request in turn, then with the last one.
class StatusSequence {
public:
    // The list must not be empty, because the handler indexes up to size() - 1. The handler keeps
    // a pointer to this object, so the sequence has to be alive whenever the server calls it.
    explicit StatusSequence(std::vector<int> statuses) : statuses_(std::move(statuses)) {}
    net_testing::LoopbackServer::Handler Handler() {
        return [this](const httplib::Request&, httplib::Response& response) {
            // The counter is atomic because handlers run on the server's threads. With {503, 200}
            // the first request reads index 0 and gets 503, the second reads index 1 and gets 200,
            // and a third is clamped to index 1 and gets 200 again.
            const std::size_t n = served_++;
            response.status = statuses_[std::min(n, statuses_.size() - 1)];
            response.set_content("answer " + std::to_string(n + 1), "text/plain");
        };
    }

private:
    std::vector<int> statuses_;
    std::atomic<std::size_t> served_{0};
};

class HTTPSenderTest : public testing_support::EngineTest {
protected:
    std::shared_ptr<HTTPRequest> MakeRequest(const std::string& path, HTTPRequest::Dictionary parameters = {},
                                             MethodType method = MethodType::GET,
                                             HTTPRequest::Dictionary headers = {}) {
        return std::make_shared<HTTPRequest>(server.Url(path), parameters, headers, method);
    }
    // Counts the requests in the stored text, not in the live queue, so a test can check the two
    // separately.
    std::size_t StoredCount() {
        return Corvane::HTTPRequestContainer::FromJson(sender->Storage(), "storage").Requests.size();
    }
    // Runs frames of game time, pumping the network, until `seconds` have passed.
    void RunFor(double seconds) {
        // The small slack keeps rounding in the summed frame times from costing one more frame.
        const double until = engine->Time().gameTime + seconds - 1e-6;
        PumpUntil(*engine, [&] { return engine->Time().gameTime >= until; });
    }

    // Members are built in this order, so the preferences guard and the server exist before the
    // sender is added, and they outlast the reference to it.
    engine::ScopedPrefs prefs;
    net_testing::LoopbackServer server;
    engine::Ref<HTTPSender> sender = MakeObject("Net")->Add<HTTPSender>();
};

TEST_F(HTTPSenderTest, AFreshInstallationStoresTheEmptyQueueFirst) {
    // Asked before Queued and Storage: adding the component, which the fixture has already done,
    // does not write the key by itself.
    EXPECT_FALSE(CustomPrefs::HasKey("storage"));
    EXPECT_TRUE(sender->Queued().empty());
    EXPECT_EQ(sender->Storage(), kEmptyQueue);
}

TEST_F(HTTPSenderTest, GetParametersBecomeTheQueryEscapedWhereTheyMustBe) {
    // Held answers keep both requests in the queue, so the stored text can be examined before a
    // success removes them.
    server.Hold("/q", 200, "ok");
    sender->Send(MakeRequest("/q", {{"a", "1"}, {"b", "2"}}));
    sender->Send(MakeRequest("/q?old=1", {{"a&b", "x=y#z"}, {"name", "J\xC3\xB6rg Smith"}}));
    // Waits for arrivals, not for idle, since the network cannot become idle while the answers are
    // held.
    ASSERT_TRUE(PumpUntil(*engine, [&] { return server.Count() == 2; }));
    // The stored form keeps the texts as given.
    const std::string stored = sender->Storage();
    EXPECT_NE(stored.find(R"("ParameterKeys":["a&b","name"],"ParameterValues":["x=y#z","J)"), std::string::npos)
        << stored;
    std::vector<std::string> targets;
    for (const auto& r : server.Received()) targets.push_back(r.target);
    // Both requests are under way together and may arrive in either order, so the targets are
    // sorted before comparing.
    std::sort(targets.begin(), targets.end());
    // The parameters replace a query already in the address: "old=1" is gone. A space becomes %20,
    // and the two UTF-8 bytes of the accented letter are escaped one by one as %C3%B6.
    EXPECT_EQ(targets, (std::vector<std::string>{"/q?a%26b=x%3Dy%23z&name=J%C3%B6rg%20Smith", "/q?a=1&b=2"}));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "!!! URI !!!:" + server.Url("/q")));
    server.Release();
    ASSERT_TRUE(PumpUntilIdle(*engine));
    EXPECT_EQ(sender->Storage(), kEmptyQueue);
    EXPECT_TRUE(log->Contains(LogLevel::Info, "VALID !!!!: ok"));
}

TEST_F(HTTPSenderTest, PostsSendTheJsonParameterAloneOrTheParametersAsAForm) {
    server.Answer("/post", 200, "ok");
    const std::string json = "{\"score\": 12, \"name\": \"a&b\"}\n";
    // When a "__json__" parameter is present its text is the whole body, byte for byte including
    // the final newline, and the other parameters are left out.
    sender->Send(MakeRequest("/post", {{"ignored", "1"}, {"__json__", json}}, MethodType::POST,
                             {{"Content-Type", "application/json"}, {"X-Key", "k1"}}));
    ASSERT_TRUE(PumpUntilIdle(*engine));
    sender->Send(MakeRequest("/post", {{"a", "1 2"}, {"b", "&"}}, MethodType::POST));
    // The first post is finished before the second is sent, which makes the order of the received
    // requests certain.
    ASSERT_TRUE(PumpUntilIdle(*engine));
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].body, json);
    EXPECT_EQ(received[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(received[0].Header("X-Key"), "k1");
    EXPECT_EQ(received[1].body, "a=1%202&b=%26");
    EXPECT_EQ(received[1].Header("Content-Type"), "application/x-www-form-urlencoded");
    const auto warnings = log->Texts(LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "!!! JSON !!!: " + json), warnings.end());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "X-Key = k1"), warnings.end());
    // The heading is logged once per request, even for the second one, which set no headers.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "!!!! HEADERS !!!"), 2);
}

TEST_F(HTTPSenderTest, FailedSendsStayQueued) {
    server.Answer("/error", 500, "broken");
    sender->Send(MakeRequest("/error"));
    // Nothing listens on this port, so this request fails without an HTTP status, unlike the 500
    // before it. Both kinds of failure must keep the request.
    sender->Send(std::make_shared<HTTPRequest>("http://127.0.0.1:" + std::to_string(net_testing::ClosedPort()) + "/"));
    // No frame has run since the sends, so this shows that Send stores the request before its
    // outcome is known.
    EXPECT_EQ(StoredCount(), 2u);
    ASSERT_TRUE(PumpUntilIdle(*engine));
    EXPECT_EQ(StoredCount(), 2u);
    EXPECT_EQ(sender->Queued().size(), 2u);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "ERROR !!!!: broken"));
}

TEST_F(HTTPSenderTest, AutomaticTriesFollowAnHttpErrorFiveSecondsApart) {
    struct Case {
        std::vector<int> statuses;
        std::size_t sends;
        bool queued;
    };
    // The number of sends includes the first. With {500, 500, 200} the third send succeeds and the
    // request leaves the queue; with {500} the first send and three automatic tries all fail, and
    // the request stays queued after 4.
    const Case cases[] = {{{500, 500, 200}, 3, false}, {{500}, 4, true}, {{503, 200}, 2, false}};
    for (const Case& c : cases) {
        // Gives each case its own address and so its own count: /tries3200, /tries1500 and
        // /tries2200.
        const std::string path = "/tries" + std::to_string(c.statuses.size()) + std::to_string(c.statuses.back());
        StatusSequence sequence(c.statuses);
        server.Get(path, sequence.Handler());
        sender->Send(MakeRequest(path), false, true);
        ASSERT_TRUE(PumpUntilIdle(*engine));
        EXPECT_EQ(server.Count(path), 1u);
        // 4.8 s and then 0.3 s more bracket the 5 s mark, so a try that is early or late by more
        // than a fraction of a second is noticed.
        RunFor(4.8);
        EXPECT_EQ(server.Count(path), 1u) << "no try before 5 s";
        RunFor(0.3);
        ASSERT_TRUE(PumpUntilIdle(*engine));
        EXPECT_EQ(server.Count(path), 2u);
        // Thirty seconds leave room for the remaining tries and for further ones, so the count
        // also proves that the tries stop.
        RunFor(30);
        EXPECT_EQ(server.Count(path), c.sends) << path;
        EXPECT_EQ(sender->Queued().size(), c.queued ? 1u : 0u) << path;
        // The {500} case ends with its request still queued, which would otherwise be counted in
        // the next case.
        sender->Clear();
    }
}

TEST_F(HTTPSenderTest, TryResendSpendsTheBudgetAndDropsTheRequestWhenItIsGone) {
    server.Answer("/e", 500, "no");
    auto request = MakeRequest("/e");
    sender->Send(request);
    ASSERT_TRUE(PumpUntilIdle(*engine));
    const std::size_t first = server.Count();
    // Each call spends one attempt and sends once. The default budget is 50, so the loop ends with
    // 50 more sends and a budget of 0.
    for (int i = 0; i < HTTPRequest::DEFAULT_NUMBER_ATTEMPS; ++i) {
        sender->TryResend(request);
        ASSERT_TRUE(PumpUntilIdle(*engine));
    }
    EXPECT_EQ(server.Count(), first + 50);
    EXPECT_EQ(request->NumberAttempts, 0);
    // A budget of 0 does not remove the request by itself; the next TryResend finds it spent,
    // sends nothing and drops it.
    EXPECT_EQ(StoredCount(), 1u);
    sender->TryResend(request);
    EXPECT_EQ(server.Count(), first + 50);
    EXPECT_TRUE(sender->Queued().empty());
    EXPECT_EQ(sender->Storage(), kEmptyQueue) << "the drop is stored at once";

    auto spent = std::make_shared<HTTPRequest>(server.Url("/e"), HTTPRequest::Dictionary{}, HTTPRequest::Dictionary{},
                                               MethodType::GET, 0);
    // Send does not look at the budget, so a request created with 0 attempts still goes out once
    // and is queued when it fails. TryResend then drops it.
    sender->Send(spent);
    ASSERT_TRUE(PumpUntilIdle(*engine));
    const std::size_t before = server.Count();
    sender->TryResend(spent);
    StepFrames(2);
    EXPECT_EQ(server.Count(), before);
    EXPECT_TRUE(sender->Queued().empty());
}

TEST_F(HTTPSenderTest, TheStoredQueueFollowsChangesToQueuedRequests) {
    server.Answer("/e", 500, "no");
    auto request = MakeRequest("/e", {{"k", "v"}});
    sender->Send(request);
    ASSERT_TRUE(PumpUntilIdle(*engine));
    // The queue shares this object with the caller, so edits made here reach the stored text when
    // TryResend writes it. Key and value lists must grow together, hence the two pushes for one
    // header.
    request->ParameterValues[0] = "changed \"text\"";
    request->ParameterHeaderKeys.push_back("H");
    request->ParameterHeaderValues.push_back("1");
    sender->TryResend(request);
    // Read before any frame runs: the spent attempt is already stored while the resend is still
    // under way.
    const auto stored = Corvane::HTTPRequestContainer::FromJson(sender->Storage(), "storage");
    ASSERT_EQ(stored.Requests.size(), 1u);
    EXPECT_EQ(stored.Requests[0]->NumberAttempts, HTTPRequest::DEFAULT_NUMBER_ATTEMPS - 1);
    EXPECT_EQ(stored.Requests[0]->ParameterValues, std::vector<std::string>{"changed \"text\""});
    EXPECT_EQ(stored.Requests[0]->GetHeaders(), (HTTPRequest::Dictionary{{"H", "1"}}));
    EXPECT_EQ(sender->Storage(), R"({"Requests":[)" + engine::serialize::CompactJson(request->ToJson()) + "]}");
    // Lets the resend finish before the fixture is taken down.
    ASSERT_TRUE(PumpUntilIdle(*engine));
}

TEST_F(HTTPSenderTest, ResendAllWhileOfflineChangesNothing) {
    server.Answer("/e", 500, "no");
    sender->Send(MakeRequest("/e"));
    ASSERT_TRUE(PumpUntilIdle(*engine));
    const std::string stored = sender->Storage();
    // Going offline before the call is the point of the test. The stored text includes
    // NumberAttempts, so finding it unchanged also shows that no attempt was spent.
    engine::Network::SetOverride(engine::NetworkReachability::NotReachable);
    sender->ResendAll();
    engine::Network::SetOverride(std::nullopt);
    StepFrames(2);
    EXPECT_EQ(server.Count(), 1u);
    EXPECT_EQ(sender->Storage(), stored);
}

TEST_F(HTTPSenderTest, ClearStoresAnEmptyQueue) {
    server.Answer("/e", 500, "no");
    sender->Send(MakeRequest("/e"));
    sender->Send(MakeRequest("/e"));
    // Both requests are still under way here. Their 500 answers arrive during the pumping below
    // and must not put them back into the queue.
    sender->Clear();
    EXPECT_EQ(sender->Storage(), kEmptyQueue);
    ASSERT_TRUE(PumpUntilIdle(*engine));
    EXPECT_EQ(sender->Storage(), kEmptyQueue);
}

TEST_F(HTTPSenderTest, AnAnswerArrivingAfterResendAllReloadedStillRemovesItsRequest) {
    // The first send is answered late with success; the resend fails at once.
    std::atomic<int> served{0};
    // The first request to arrive is blocked until Release and then succeeds; later ones fail at
    // once. The counter is atomic because the two requests are handled on different server
    // threads.
    server.Get("/late", [&](const httplib::Request&, httplib::Response& response) {
        if (served++ == 0) {
            server.WaitForRelease();
            response.set_content("delivered", "text/plain");
        } else {
            response.status = 500;
        }
    });
    sender->Send(MakeRequest("/late"));
    // The first send must have reached the server before the resend starts, or the resend could
    // take the delayed answer.
    ASSERT_TRUE(PumpUntil(*engine, [&] { return server.Count() == 1; }));
    engine::Network::SetOverride(engine::NetworkReachability::Reachable);
    // Reloading from storage puts a newly read request object in the queue, so the late answer has
    // to find its entry by something other than the object that was sent.
    sender->ResendAll();
    engine::Network::SetOverride(std::nullopt);
    // The resend's failure is awaited before the release, which fixes the order: first the 500,
    // then the late success.
    ASSERT_TRUE(PumpUntil(*engine, [&] { return log->Contains(LogLevel::Warning, "ERROR !!!!: "); }));
    server.Release();
    ASSERT_TRUE(PumpUntilIdle(*engine));
    EXPECT_TRUE(log->Contains(LogLevel::Info, "VALID !!!!: delivered"));
    EXPECT_EQ(sender->Storage(), kEmptyQueue);
    // The resend's automatic tries find nothing left to send.
    RunFor(30);
    EXPECT_EQ(server.Count(), 2u);
}

TEST_F(HTTPSenderTest, UnreadableStoredQueuesAreSetAsideAndTheQueueStartsEmpty) {
    // In turn: text that is not JSON, a method number other than GET's 0 and POST's 1, a key
    // without its value, and an object where the array of requests belongs.
    const char* stored[] = {
        "{not json",
        R"({"Requests":[{"NumberAttempts":3,"Method":2,"URI":"http://x/"}]})",
        R"({"Requests":[{"Method":0,"URI":"http://x/","ParameterKeys":["a"],"ParameterValues":[]}]})",
        R"({"Requests":{"URI":"http://x/"}})",
    };
    std::string aside;
    for (const char* text : stored) {
        // Cleared for each text so that exactly one error can be expected from each.
        log->Clear();
        CustomPrefs::SetString("storage", text);
        engine::Network::SetOverride(engine::NetworkReachability::Reachable);
        sender->ResendAll();
        engine::Network::SetOverride(std::nullopt);
        EXPECT_TRUE(sender->Queued().empty()) << text;
        EXPECT_EQ(sender->Storage(), kEmptyQueue) << text;
        // Rejected texts pile up under "storage_rejected", one per line, so after the second round
        // the key holds the first text, a newline and the second. An earlier rejected queue is not
        // overwritten.
        if (!aside.empty()) aside += '\n';
        aside += text;
        EXPECT_EQ(CustomPrefs::GetString("storage_rejected"), aside);
        EXPECT_EQ(log->Texts(LogLevel::Error).size(), 1u) << text;
    }
    server.Answer("/ok", 200, "fine");
    // A normal send afterwards shows that the rejected texts leave the sender in working order.
    sender->Send(MakeRequest("/ok"));
    ASSERT_TRUE(PumpUntilIdle(*engine));
    EXPECT_EQ(server.Count(), 1u);
}

TEST_F(HTTPSenderTest, AQueueStoredInTheOriginalFormWithoutIdsLoads) {
    server.Answer("/old", 200, "ok");
    CustomPrefs::SetString("storage", R"({"Requests":[{"NumberAttempts":5,"Method":0,"URI":")" + server.Url("/old") +
                                          R"(","ParameterKeys":["k"],"ParameterValues":["v"],)"
                                          R"("ParameterHeaderKeys":[],"ParameterHeaderValues":[]}]})");
    engine::Network::SetOverride(engine::NetworkReachability::Reachable);
    sender->ResendAll();
    engine::Network::SetOverride(std::nullopt);
    ASSERT_EQ(sender->Queued().size(), 1u);
    // ResendAll spends an attempt for the request it sends, so the stored 5 becomes 4.
    EXPECT_EQ(sender->Queued()[0]->NumberAttempts, 4);
    ASSERT_TRUE(PumpUntilIdle(*engine));
    ASSERT_EQ(server.Count(), 1u);
    EXPECT_EQ(server.Received()[0].target, "/old?k=v");
    EXPECT_EQ(sender->Storage(), kEmptyQueue);
}

TEST(HTTPSenderRestartTest, TheQueueSurvivesARestartAndANewEngineResendsIt) {
    engine::Log::SetConsoleEnabled(false);
    const auto folder = std::filesystem::path(testing::TempDir()) / "dropstep-queue-restart";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto file = folder / "prefs.sqlite";
    engine::ScopedPrefs guard;
    net_testing::LoopbackServer server;
    StatusSequence sequence({503, 200});
    server.Get("/report", sequence.Handler());
    {
        // The block ends the first run: the sender reference and the engine are gone before the
        // file is opened again for the second. The 503 has left the request queued by then.
        engine::Prefs::OpenFile(file);
        engine::Engine first;
        auto sender = engine::SceneObject::Create("Net")->Add<HTTPSender>();
        sender->Send(std::make_shared<HTTPRequest>(server.Url("/report"), HTTPRequest::Dictionary{{"level", "3"}}));
        ASSERT_TRUE(PumpUntilIdle(first));
        ASSERT_EQ(sender->Queued().size(), 1u);
    }
    engine::Prefs::OpenFile(file);  // what the first run left on disk
    engine::Engine second;
    auto sender = engine::SceneObject::Create("Net")->Add<HTTPSender>();
    // This sender has sent nothing, so the entry can come only from the stored queue.
    ASSERT_EQ(sender->Queued().size(), 1u);
    engine::Network::SetOverride(engine::NetworkReachability::Reachable);
    sender->ResendAll();
    engine::Network::SetOverride(std::nullopt);
    ASSERT_TRUE(PumpUntilIdle(second));
    EXPECT_EQ(server.Count(), 2u);
    EXPECT_EQ(server.Received()[1].target, "/report?level=3");
    EXPECT_TRUE(sender->Queued().empty());
    // Opening the file again makes the last check read what was saved, not what the second run
    // still held in memory.
    engine::Prefs::OpenFile(file);
    EXPECT_EQ(engine::Prefs::GetString("storage"), kEmptyQueue);
}

}  // namespace
