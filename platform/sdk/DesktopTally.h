#pragma once
// Tally on the desktop: reports are buffered; a send writes the buffered events as one
// durable batch of JSON lines to a file in the data folder, one object per event:
//
//     {"name":"level_finish","parameters":{"level":7,"result":"lose"},"time":"2026-12-24T10:00:00.0000000Z","session":"…"}
//
// Each report is encoded into the buffer as it comes, so a send only writes bytes. A send
// asked for during a frame is written at the frame's end, so the reporting call stays
// cheap; pause and quit write everything buffered at once. A batch that cannot be written
// stays buffered (logged) and goes with the next send.
#include <cstdint>
#include <filesystem>
#include <string>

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
    std::size_t Buffered() const { return buffered_; }
    const std::filesystem::path& File() const { return file_.Path(); }
    const std::string& SessionId() const { return sessionId_; }

private:
    // Writes UTC times in the ISO form ("2026-12-24T10:30:00.0000000Z"), formatting the date
    // and the second once for the events that share them.
    class IsoTimes {
    public:
        void Append(std::string& out, std::int64_t utcTicks);

    private:
        std::int64_t second_ = -1;
        std::string prefix_;
    };

    JsonLinesFile file_;
    std::string sessionId_;
    std::string session_;  // the session id as JSON text
    IsoTimes times_;
    std::string buffer_;  // the encoded lines of the reports not yet written
    std::size_t buffered_ = 0;
    bool sendRequested_ = false;
};

}  // namespace engine
