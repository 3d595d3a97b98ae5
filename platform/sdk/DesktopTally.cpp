#include "platform/sdk/DesktopTally.h"

#include "platform/core/Log.h"
#include "platform/sdk/JsonText.h"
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

namespace {

// Writes UTC times in the ISO form ("2026-12-24T10:30:00.0000000Z"), formatting the date and
// the second once for the events of a batch that share them.
class IsoTimes {
public:
    void Append(std::string& out, std::int64_t utcTicks) {
        const std::int64_t second = utcTicks / TimeSpan::TicksPerSecond;
        if (second != second_ || prefix_.empty()) {
            second_ = second;
            const std::string iso = DateTime(second * TimeSpan::TicksPerSecond, DateTimeKind::Utc).ToIsoString();
            prefix_ = iso.substr(0, iso.find('.') + 1);
        }
        out += prefix_;
        char fraction[8] = {'0', '0', '0', '0', '0', '0', '0', '\0'};
        std::int64_t rest = utcTicks % TimeSpan::TicksPerSecond;
        for (int i = 6; i >= 0; --i, rest /= 10) fraction[i] = static_cast<char>('0' + rest % 10);
        out.append(fraction, 7);
        out += 'Z';
    }

private:
    std::int64_t second_ = -1;
    std::string prefix_;
};

}  // namespace

std::string DesktopTally::EncodeBuffer() const {
    using json_text::AppendString;
    IsoTimes time;
    std::string session;
    AppendString(session, sessionId_);
    std::string lines;
    lines.reserve(buffer_.size() * 192);
    for (const auto& event : buffer_) {
        lines += "{\"name\":";
        AppendString(lines, event.name);
        lines += ",\"parameters\":{";
        for (std::size_t i = 0; i < event.parameters.size(); ++i) {
            const auto& [key, value] = event.parameters[i];
            if (i > 0) lines += ',';
            AppendString(lines, key);
            lines += ':';
            if (const auto* number = std::get_if<std::int32_t>(&value))
                json_text::AppendInteger(lines, *number);
            else
                AppendString(lines, std::get<std::string>(value));
        }
        lines += "},\"time\":\"";
        time.Append(lines, event.utcTicks);
        lines += '"';
        lines += ",\"session\":";
        lines += session;
        lines += "}\n";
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
