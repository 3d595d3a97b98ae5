#pragma once
// A Pulse that keeps every call in memory, in order, for tests and headless runs to read.
// Calls made before Initialize are recorded too, marked as such.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/Pulse.h"

namespace engine {

class PulseRecorder final : public Pulse {
public:
    struct LoggedEvent {
        std::string name;
        PulseProperties properties;
        bool initialized = false;  // whether the SDK had been initialised when it was logged
    };
    struct UserProperty {
        std::string name;
        std::string value;
    };

    // A fresh recorder installed as the current instance.
    static std::shared_ptr<PulseRecorder> Install();

    void Initialize(std::string_view apiKey) override;
    bool IsInitialized() const override { return initialized_; }
    void SetLogEnabled(bool enabled) override { logEnabled_ = enabled; }
    void LogEvent(std::string_view name, const PulseProperties& properties) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    const std::string& ApiKey() const { return apiKey_; }
    bool LogEnabled() const { return logEnabled_; }
    const std::vector<LoggedEvent>& Events() const { return events_; }
    // The names of the logged events, in order.
    std::vector<std::string> EventNames() const;
    const std::vector<UserProperty>& UserProperties() const { return userProperties_; }
    void Clear();

private:
    std::string apiKey_;
    bool initialized_ = false;
    bool logEnabled_ = true;
    std::vector<LoggedEvent> events_;
    std::vector<UserProperty> userProperties_;
};

}  // namespace engine
