#pragma once
// Tally on the desktop: reports are buffered; a send writes the buffered events as one
// durable batch of JSON lines to a file in the data folder, one object per event:
//
//     {"name":"level_finish","parameters":{"level":7,"result":"lose"},"time":"2026-12-24T10:00:00.0000000Z","session":"…"}
//
// A send asked for during a frame is written at the frame's end, so the reporting call stays
// cheap; pause and quit write everything buffered at once. A batch that cannot be written
// stays buffered (logged) and goes with the next send.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdk/JsonLinesFile.h"
#include "platform/sdk/Tally.h"

namespace engine {

class DesktopTally final : public Tally {
public:
    DesktopTally(std::filesystem::path file, std::string sessionId);

    void ReportEvent(std::string_view name, TallyParameters parameters) override;
    void SendNow() override { sendRequested_ = true; }
    void FrameEnded() override;
    void Suspending() override { WriteBuffered(); }

    // Writes the buffer now; false (logged) when it could not.
    bool WriteBuffered();
    std::size_t Buffered() const { return buffer_.size(); }
    const std::filesystem::path& File() const { return file_.Path(); }
    const std::string& SessionId() const { return sessionId_; }

private:
    struct Entry {
        std::string name;
        TallyParameters parameters;
        std::int64_t utcTicks;
    };
    std::string EncodeBuffer() const;

    JsonLinesFile file_;
    std::string sessionId_;
    std::vector<Entry> buffer_;
    bool sendRequested_ = false;
};

}  // namespace engine
