/*
 * Encodes reports straight into one growing text buffer and appends that buffer to the file in a
 * single batch. SendNow only sets a flag, which FrameEnded turns into a write; Suspending skips
 * the flag and writes directly. The buffer and its event count change together, and both are reset
 * only after a successful append.
 */
#include "platform/sdk/DesktopTally.h"

#include "platform/core/Log.h"
#include "platform/sdk/JsonText.h"
#include "platform/time/DateTime.h"

namespace engine {

DesktopTally::DesktopTally(std::filesystem::path file, std::string sessionId)
    : file_(std::move(file)), sessionId_(std::move(sessionId)) {
    // Quoted and escaped once here, so ReportEvent can paste it as it is.
    json_text::AppendString(session_, sessionId_);
}

void DesktopTally::IsoTimes::Append(std::string& out, std::int64_t utcTicks) {
    const std::int64_t second = utcTicks / TimeSpan::TicksPerSecond;
    // The empty prefix forces formatting on the first call, whatever its second.
    if (second != second_ || prefix_.empty()) {
        second_ = second;
        const std::string iso = DateTime(second * TimeSpan::TicksPerSecond, DateTimeKind::Utc).ToIsoString();
        prefix_ = iso.substr(0, iso.find('.') + 1);
    }
    out += prefix_;
    char fraction[7];
    std::int64_t rest = utcTicks % TimeSpan::TicksPerSecond;
    // Filled from the right so that leading zeros survive: a rest of 50 ticks becomes "0000050".
    for (int i = 6; i >= 0; --i, rest /= 10) fraction[i] = static_cast<char>('0' + rest % 10);
    out.append(fraction, sizeof fraction);
    out += 'Z';
}

void DesktopTally::ReportEvent(std::string_view name, TallyParameters parameters) {
    using json_text::AppendString;
    buffer_ += "{\"name\":";
    AppendString(buffer_, name);
    buffer_ += ",\"parameters\":{";
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const auto& [key, value] = parameters[i];
        if (i > 0) buffer_ += ',';
        AppendString(buffer_, key);
        buffer_ += ':';
        if (const auto* number = std::get_if<std::int32_t>(&value))
            json_text::AppendInteger(buffer_, *number);
        else
            AppendString(buffer_, std::get<std::string>(value));
    }
    buffer_ += "},\"time\":\"";
    times_.Append(buffer_, DateTime::UtcNow().Ticks());
    buffer_ += "\",\"session\":";
    buffer_ += session_;
    buffer_ += "}\n";
    ++buffered_;
}

void DesktopTally::FrameEnded() {
    if (!sendRequested_) return;
    // Cleared before the write, so a failed batch waits for the next SendNow or Suspending and is
    // not retried every frame.
    sendRequested_ = false;
    WriteBuffered();
}

bool DesktopTally::WriteBuffered() {
    if (buffered_ == 0) return true;
    std::string error;
    if (!file_.Append(buffer_, error)) {
        Log::Error("Tally: could not write " + std::to_string(buffered_) + " events to '" + File().string() +
                   "': " + error + "; they stay buffered");
        return false;
    }
    buffer_.clear();
    buffered_ = 0;
    return true;
}

}  // namespace engine
