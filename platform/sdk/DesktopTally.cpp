#include "platform/sdk/DesktopTally.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/time/DateTime.h"

namespace engine {

DesktopTally::DesktopTally(std::filesystem::path file, std::string sessionId)
    : file_(std::move(file)), sessionId_(std::move(sessionId)) {}

void DesktopTally::ReportEvent(std::string_view name, TallyParameters parameters) {
    buffer_.push_back({std::string(name), std::move(parameters), DateTime::UtcNow().Ticks()});
}

void DesktopTally::FrameEnded() {
    if (!sendRequested_) return;
    sendRequested_ = false;
    WriteBuffered();
}

std::string DesktopTally::EncodeBuffer() const {
    std::string lines;
    for (const auto& event : buffer_) {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        for (const auto& [key, value] : event.parameters)
            std::visit([&, &key = key](const auto& v) { parameters[key] = v; }, value);
        nlohmann::ordered_json line;
        line["name"] = event.name;
        line["parameters"] = std::move(parameters);
        line["time"] = DateTime(event.utcTicks, DateTimeKind::Utc).ToIsoString();
        line["session"] = sessionId_;
        lines += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        lines += '\n';
    }
    return lines;
}

bool DesktopTally::WriteBuffered() {
    if (buffer_.empty()) return true;
    std::string error;
    if (!file_.Append(EncodeBuffer(), error)) {
        Log::Error("Tally: could not write " + std::to_string(buffer_.size()) + " events to '" + File().string() +
                   "': " + error + "; they stay buffered");
        return false;
    }
    buffer_.clear();
    return true;
}

}  // namespace engine
