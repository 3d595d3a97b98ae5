#pragma once
// Pulse on the desktop: events and user properties become JSON lines in a file beside
// Tally's, one object per call:
//
//     {"kind":"event","name":"Start App","properties":{"Load Time":1.52},"time":"…Z","session":"…"}
//     {"kind":"user_property","name":"ABTest","value":"B","time":"…Z","session":"…"}
//
// Lines are written durably at the end of the frame they were logged in, and at pause and
// quit. Before Initialize (with a non-empty key) the SDK sends nothing: calls are kept in
// order and written once it is initialised. Pausing or quitting while still uninitialised
// logs a warning naming how many calls wait; at quit they are lost with the instance.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/Pulse.h"

namespace engine {

class DesktopPulse final : public Pulse {
public:
    DesktopPulse(std::filesystem::path file, std::string sessionId);

    void Initialize(std::string_view apiKey) override;
    bool IsInitialized() const override { return initialized_; }
    void SetLogEnabled(bool enabled) override { logEnabled_ = enabled; }
    bool LogEnabled() const { return logEnabled_; }
    void LogEvent(std::string_view name, const PulseProperties& properties) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void FrameEnded() override { Write(); }
    void Suspending() override;

    std::size_t Pending() const { return pending_.size(); }
    const std::filesystem::path& File() const { return file_.Path(); }

private:
    void Keep(std::string line, std::string_view name);
    bool Write();

    JsonLinesFile file_;
    std::string sessionId_;
    std::vector<std::string> pending_;  // encoded lines not yet written
    bool initialized_ = false;
    bool logEnabled_ = true;
};

}  // namespace engine
