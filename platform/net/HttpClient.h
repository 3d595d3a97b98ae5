#pragma once
// The engine's HTTP client: libcurl's multi interface, pumped once per frame (at input
// sampling, so routines resumed later in the same frame see the completions). Nothing blocks
// the frame loop; transfers complete on the main thread. Many may be in flight; HTTPS
// certificates are verified and redirects followed up to HttpTransfer::kMaxRedirects.
#include <memory>

#include "platform/core/EngineSystem.h"

namespace engine {

class HttpTransfer;

class HttpClient final : public EngineSystem {
public:
    HttpClient();
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The engine's client, installed on first use.
    static HttpClient& Of(Engine& engine);

    void Start(const std::shared_ptr<HttpTransfer>& transfer);
    // Takes a transfer out before it completes.
    void Cancel(HttpTransfer& transfer);
    // Moves every transfer on as far as its sockets allow and completes those that ended.
    void Pump();
    // Waits for socket activity of a transfer in flight, at most `seconds` (none: returns
    // at once). For drivers that stand in for real time between frames.
    void WaitForActivity(double seconds);
    std::size_t InFlight() const;

    // Real seconds each frame may wait for the network while transfers are in flight (0 by
    // default: the frame never waits). A headless run whose frames stand for real time
    // sets its frame length here, so the network moves at the pace the frames claim.
    void SetFrameWait(double seconds) { frameWait_ = seconds; }

    void SampleInput(Engine& engine) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    double frameWait_ = 0;
};

}  // namespace engine
