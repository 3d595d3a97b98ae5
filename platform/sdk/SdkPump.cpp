// Drives the SDKs from every engine's frame loop: Lumen's work and events at the start of
// each frame (after input, so an overlay click is answered in the same frame), the
// analytics SDKs' sends at its end, and everything buffered at pause and quit.
#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/sdk/Lumen.h"
#include "platform/sdk/Pulse.h"
#include "platform/sdk/Tally.h"

namespace engine {

namespace {

void Suspend() {
    if (Tally* tally = Tally::Instance()) tally->Suspending();
    Pulse::Instance().Suspending();
}

class SdkPump final : public EngineSystem {
public:
    // Sends what is buffered when the application quits or pauses, for the pump's lifetime.
    explicit SdkPump(Engine& engine)
        : quitting_(engine.Quitting.Subscribe([] { Suspend(); })),
          pausing_(engine.PauseChanged.Subscribe([](bool paused) {
              if (paused) Suspend();
          })) {}

    void SampleInput(Engine& engine) override { Lumen::Instance().DeliverEvents(engine.Time().realTime); }
    void Render(Engine&) override {
        if (Tally* tally = Tally::Instance()) tally->FrameEnded();
        Pulse::Instance().FrameEnded();
    }

private:
    Subscription quitting_;
    Subscription pausing_;
};

void Install(Engine& engine) { engine.AddSystem(std::make_shared<SdkPump>(engine)); }

[[maybe_unused]] const bool kInstalled = (Engine::AddExtension(&Install), true);

}  // namespace

}  // namespace engine
