#pragma once
// The primary analytics SDK, Tally: events with an ordered dictionary of integer or text
// parameters, buffered by the SDK and sent in batches. There is no instance until the
// program starts one (an engine registry), so callers must check.
//
//     if (engine::Tally* tally = engine::Tally::Instance()) tally->ReportEvent("level_start", {{"level", 3}});
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using TallyValue = std::variant<std::int32_t, std::string>;
using TallyParameters = std::vector<std::pair<std::string, TallyValue>>;

class Tally {
public:
    virtual ~Tally() = default;

    // The started instance, or none.
    static Tally* Instance();
    // Starts `instance` as the current one (none stops the current one).
    static void SetInstance(std::shared_ptr<Tally> instance);

    // Adds the event to the buffer.
    virtual void ReportEvent(std::string_view name, TallyParameters parameters) = 0;
    // Sends what is buffered now.
    virtual void SendNow() = 0;

    // Frame loop side: the end of each frame, and the application pausing or quitting (what
    // is buffered must not be lost if it never comes back).
    virtual void FrameEnded() {}
    virtual void Suspending() {}
};

}  // namespace engine
