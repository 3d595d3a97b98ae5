/*
 * Alternates waiting on the HTTP client with stepping the engine, testing the condition before
 * each frame.
 */
#include "tests/platform/net/loopback/FramePump.h"

#include "platform/net/HttpClient.h"

namespace net_testing {

bool PumpUntil(engine::Engine& engine, const std::function<bool()>& done, double dt, int maxFrames) {
    engine::HttpClient& client = engine::HttpClient::Of(engine);
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        client.WaitForActivity(dt);
        engine.Step(dt);
    }
    // The last step may have met the condition, so it is tested once more.
    return done();
}

bool PumpUntilIdle(engine::Engine& engine, double dt, int maxFrames) {
    engine::HttpClient& client = engine::HttpClient::Of(engine);
    return PumpUntil(
        engine, [&] { return client.InFlight() == 0; }, dt, maxFrames);
}

}  // namespace net_testing
