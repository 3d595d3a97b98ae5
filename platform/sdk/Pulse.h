#pragma once
// The second analytics SDK, Pulse: initialised with an API key, it takes events with a
// dictionary of properties and user properties. The current instance is an engine registry:
// a PulseRecorder until the application installs another implementation.
//
//     engine::Pulse::Instance().LogEvent("Start level", {{"Level", 3}});
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PulseValue = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;
using PulseProperties = std::map<std::string, PulseValue, std::less<>>;

class Pulse {
public:
    virtual ~Pulse() = default;

    // The current instance; never none.
    static Pulse& Instance();
    // Installs `instance` as the current one; none installs a fresh recorder.
    static void SetInstance(std::shared_ptr<Pulse> instance);

    virtual void Initialize(std::string_view apiKey) = 0;
    virtual bool IsInitialized() const = 0;
    // The SDK's own console logging.
    virtual void SetLogEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const PulseProperties& properties) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    // Frame loop side: the end of each frame, and the application pausing or quitting.
    virtual void FrameEnded() {}
    virtual void Suspending() {}
};

}  // namespace engine
