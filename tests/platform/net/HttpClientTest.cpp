/*
 * Runs HTTP transfers against a server on the local machine and checks what the caller sees of
 * each outcome. Sending starts a transfer, but its result is taken over while engine frames run,
 * so the tests pump frames until it reports being done. An answer with any status counts as an
 * exchange that worked, with 400 and above marked as an HTTP error; a refused, cut or timed-out
 * connection is a transport error instead. The server records the requests it received, and it can
 * hold answers back to keep transfers in flight for as long as a test needs.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include "platform/net/HttpTransfer.h"
#include "platform/net/Reachability.h"
#include "tests/platform/net/loopback/FramePump.h"
#include "tests/platform/net/loopback/LoopbackServer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::HttpTransfer;
using net_testing::LoopbackServer;
using net_testing::PumpUntil;

class HttpClientTest : public testing_support::EngineTest {
protected:
    // Sends `transfer` and pumps frames until it is done.
    std::shared_ptr<HttpTransfer> Exchange(std::shared_ptr<HttpTransfer> transfer) {
        transfer->Send();
        // EXPECT rather than ASSERT, because the fatal form returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(PumpUntil(*engine, [&] { return transfer->IsDone(); })) << transfer->UrlText();
        return transfer;
    }

    LoopbackServer server;
};

TEST_F(HttpClientTest, AGetCompletesInALaterFrameWithStatusAndBody) {
    server.Answer("/hello", 200, "hi there");
    auto transfer = HttpTransfer::Get(server.Url("/hello?x=1"))->Send();
    // No frame has run since Send, so the transfer must not be done yet, however quickly the
    // server replied.
    EXPECT_FALSE(transfer->IsDone());
    ASSERT_TRUE(PumpUntil(*engine, [&] { return transfer->IsDone(); }));
    EXPECT_FALSE(transfer->TransportError());
    EXPECT_FALSE(transfer->HttpError());
    EXPECT_EQ(transfer->Status(), 200);
    EXPECT_EQ(transfer->Body(), "hi there");
    ASSERT_EQ(server.Count(), 1u);
    // The answer is registered for the bare path, while the recorded target keeps the query.
    EXPECT_EQ(server.Received()[0].target, "/hello?x=1");
    EXPECT_EQ(engine::HttpClient::Of(*engine).InFlight(), 0u);
}

TEST_F(HttpClientTest, ARoutineAwaitingATransferResumesOnceItIsDone) {
    server.Answer("/r", 201, "made");
    auto owner = MakeObject("Waiter")->Add<engine::Component>();
    std::string seen;
    // The captures live in this lambda object and not in the coroutine's own frame, so the lambda
    // must stay alive until the routine has finished. Calling a temporary lambda here would leave
    // the routine with dangling references.
    auto routine = [&]() -> engine::Routine {
        auto transfer = HttpTransfer::Get(server.Url("/r"));
        co_await transfer->Send();
        seen = std::to_string(transfer->Status()) + " " + transfer->Body();
    };
    owner->StartRoutine(routine());
    // The text is filled in after the co_await, so its being non-empty shows that the routine
    // resumed.
    ASSERT_TRUE(PumpUntil(*engine, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, "201 made");
}

TEST_F(HttpClientTest, PostsSendFormsEscapedAndRawBodiesByteForByte) {
    server.Answer("/post", 200, "ok");
    auto form = Exchange(HttpTransfer::PostForm(server.Url("/post"), {{"name", "a b&c"}, {"n", "="}}));
    // Mixes escaped sequences, a real line break and a control byte, so any re-encoding or
    // trimming of the body would show.
    const std::string raw = "{\"k\": [1, 2], \"s\": \"\\u00e9\\n\"}\r\n\x01";
    auto body = HttpTransfer::PostBody(server.Url("/post"), raw);
    body->SetHeader("X-Token", "abc");
    Exchange(body);
    const auto received = server.Received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].method, "POST");
    // A space becomes %20 rather than a plus sign, and the & and = inside values are escaped so
    // that they do not split the form.
    EXPECT_EQ(received[0].body, "name=a%20b%26c&n=%3D");
    EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(received[1].body, raw);
    EXPECT_FALSE(received[1].HasHeader("Content-Type"));
    EXPECT_EQ(received[1].Header("X-Token"), "abc");
}

TEST_F(HttpClientTest, AStatusOf400OrMoreIsAnHttpErrorWithItsBody) {
    server.Answer("/fail", 500, "server trouble");
    server.Answer("/missing", 404, "");
    // 399 is the last status that is not an error, just below the limit of 400.
    server.Answer("/fine", 399, "almost");
    struct Case {
        const char* path;
        long status;
        bool httpError;
        const char* body;
    };
    for (const Case c : {Case{"/fail", 500, true, "server trouble"}, Case{"/missing", 404, true, ""},
                         Case{"/fine", 399, false, "almost"}}) {
        auto transfer = Exchange(HttpTransfer::Get(server.Url(c.path)));
        EXPECT_FALSE(transfer->TransportError()) << c.path;
        EXPECT_EQ(transfer->HttpError(), c.httpError) << c.path;
        EXPECT_EQ(transfer->Status(), c.status) << c.path;
        EXPECT_EQ(transfer->Body(), c.body) << c.path;
    }
}

TEST_F(HttpClientTest, TransportFailuresReportAnErrorText) {
    // Never released in this test, so the timeout is what ends the transfer.
    server.Hold("/slow", 200, "late");
    // Announces 100 bytes but writes 10, which leaves the client with an incomplete body.
    server.Get("/cut", [](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
            sink.write("only ten b", 10);
            return false;  // the connection closes with 90 bytes still owed
        });
    });
    auto refused = HttpTransfer::Get("http://127.0.0.1:" + std::to_string(net_testing::ClosedPort()) + "/");
    auto slow = HttpTransfer::Get(server.Url("/slow"));
    slow->SetTimeout(1);
    auto cut = HttpTransfer::Get(server.Url("/cut"));
    for (const auto& transfer : {refused, slow, cut}) {
        Exchange(transfer);
        EXPECT_TRUE(transfer->TransportError()) << transfer->UrlText();
        EXPECT_FALSE(transfer->HttpError()) << transfer->UrlText();
        EXPECT_FALSE(transfer->ErrorText().empty()) << transfer->UrlText();
    }
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(slow->ErrorText().find("imed out"), std::string::npos) << slow->ErrorText();
}

TEST_F(HttpClientTest, RedirectsAreFollowedUpToTheLimit) {
    server.Get("/hop/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
        // /hop/n leads to /hop/n-1 until 0 answers, so a request for /hop/3 takes exactly three
        // redirects. The two requests below thus test the limit itself and one beyond it.
        const int n = std::stoi(request.matches[1]);
        if (n == 0) {
            response.set_content("arrived", "text/plain");
            return;
        }
        response.set_redirect("/hop/" + std::to_string(n - 1));
    });
    auto within = Exchange(HttpTransfer::Get(server.Url("/hop/" + std::to_string(HttpTransfer::kMaxRedirects))));
    EXPECT_EQ(within->Status(), 200);
    EXPECT_EQ(within->Body(), "arrived");
    auto beyond = Exchange(HttpTransfer::Get(server.Url("/hop/" + std::to_string(HttpTransfer::kMaxRedirects + 1))));
    // Going past the limit is reported as a transport error, not as the last redirect answer.
    EXPECT_TRUE(beyond->TransportError());
}

TEST_F(HttpClientTest, ManyTransfersAreInFlightTogether) {
    // If transfers ran one after another, the first would wait for its held answer and the count
    // would stop at 1 instead of reaching 20.
    server.Hold("/held", 200, "together");
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    for (int i = 0; i < 20; ++i) transfers.push_back(HttpTransfer::Get(server.Url("/held"))->Send());
    // Every request reaches the server before any is answered.
    ASSERT_TRUE(PumpUntil(*engine, [&] { return server.Count() == transfers.size(); }));
    EXPECT_EQ(engine::HttpClient::Of(*engine).InFlight(), transfers.size());
    // Comes after the in-flight check, as answered transfers would start to leave that count.
    server.Release();
    ASSERT_TRUE(net_testing::PumpUntilIdle(*engine));
    for (const auto& transfer : transfers) EXPECT_EQ(transfer->Body(), "together");
}

TEST_F(HttpClientTest, ReleaseStopsATransferInFlight) {
    server.Hold("/held", 200, "never seen");
    auto transfer = HttpTransfer::Get(server.Url("/held"))->Send();
    // Waits until the request has reached the server, so that the transfer is stopped while under
    // way and not before it started.
    ASSERT_TRUE(PumpUntil(*engine, [&] { return server.Count() == 1; }));
    transfer->Release();
    EXPECT_EQ(engine::HttpClient::Of(*engine).InFlight(), 0u);
    // Lets the held answer go and gives it three frames to arrive. The released transfer must
    // neither become done nor accept another Send.
    server.Release();
    StepFrames(3);
    EXPECT_FALSE(transfer->IsDone());
    EXPECT_THROW(transfer->Send(), engine::InvalidOperationError);
}

TEST_F(HttpClientTest, AnHttpsRequestToAPeerWithoutTlsFailsAsATransportError) {
    // The plain loopback server cannot speak TLS: the handshake fails and is reported as a
    // transport error, never as an answer.
    server.Answer("/tls", 200, "plain");
    auto transfer = Exchange(HttpTransfer::Get("https://127.0.0.1:" + std::to_string(server.Port()) + "/tls"));
    EXPECT_TRUE(transfer->TransportError());
}

TEST(ReachabilityTest, TheOverrideWinsOverTheMachineState) {
    using engine::Network;
    using engine::NetworkReachability;
    Network::SetOverride(NetworkReachability::NotReachable);
    EXPECT_FALSE(Network::IsReachable());
    Network::SetOverride(NetworkReachability::Reachable);
    EXPECT_TRUE(Network::IsReachable());
    // The override is shared by the whole process, so it is lifted here to let the machine's state
    // count again.
    Network::SetOverride(std::nullopt);
    // Within a second the machine's answer is the one looked up first.
    const NetworkReachability machine = Network::Reachability();
    EXPECT_EQ(Network::Reachability(), machine);
}

}  // namespace
