/*
 * Routes the log for the lifetime of a RunLog: the constructor adds a file sink and may silence
 * the console, and the destructor undoes both.
 */
#include "apps/dropstep/RunLog.h"

#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "platform/core/Log.h"

namespace {

std::filesystem::path TemporaryLogFile() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) folder = "/tmp";
    return folder / ("dropstep-" + std::to_string(getpid()) + ".log");
}

}  // namespace

RunLog::RunLog(const std::optional<std::string>& logFile, bool quiet) : quiet_(quiet) {
    if (logFile) {
        file_ = *logFile;
    } else if (quiet) {
        file_ = TemporaryLogFile();
        temporary_ = true;
        std::error_code error;
        // A process id can be reused, so a file left by an earlier process is cleared first.
        std::filesystem::remove(*file_, error);
    }
    if (file_) {
        auto sink = std::make_shared<engine::FileLogSink>(file_->string());
        if (!sink->IsOpen()) throw std::runtime_error("cannot write the log file '" + file_->string() + "'");
        sink_ = std::move(sink);
        engine::Log::AddSink(sink_);
    }
    // Comes last because a constructor that throws gets no destructor call, which would leave the
    // console off.
    if (quiet_) engine::Log::SetConsoleEnabled(false);
}

RunLog::~RunLog() {
    if (quiet_) engine::Log::SetConsoleEnabled(true);
    if (sink_) engine::Log::RemoveSink(sink_);
    sink_.reset();
    std::error_code error;
    // `temporary_` is set only for the file named here, so a --log file is never deleted.
    if (temporary_) std::filesystem::remove(*file_, error);
}
