#pragma once
// Where a run's log goes. --log FILE keeps the whole log in FILE. A quiet run (autoplay
// without --verbose) takes the log off the console, so only the run's own report shows
// there, and keeps it whole in --log FILE, else in a file of its own in the temporary
// folder, which is removed again when the run succeeds.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class LogSink;
}

class RunLog {
public:
    // Throws std::runtime_error naming the file when it cannot be written.
    RunLog(const std::optional<std::string>& logFile, bool quiet);
    ~RunLog();
    RunLog(const RunLog&) = delete;
    RunLog& operator=(const RunLog&) = delete;

    // The file holding the whole log; none when the log goes to the console only.
    const std::optional<std::filesystem::path>& File() const { return file_; }
    // Keeps a temporary log file after the run, for a run that failed.
    void Keep() { temporary_ = false; }

private:
    std::optional<std::filesystem::path> file_;
    std::shared_ptr<engine::LogSink> sink_;
    bool quiet_;
    bool temporary_ = false;
};
