/*
 * Hands each log entry to the registered sinks and, when enabled, to the console sink. Log::Write
 * copies the sink list under the registry's mutex and calls the sinks after releasing it, so
 * LogCapture guards its entries with a mutex of its own. The console and file sinks share one line
 * format.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {

namespace {

std::string FormatLine(const LogEntry& entry) {
    std::string line;
    // The 12 spare characters cover the longest prefix: "[warning] " takes 10.
    line.reserve(entry.text.size() + 12);
    line += '[';
    line += ToString(entry.level);
    line += "] ";
    line += entry.text;
    return line;
}

struct LogRegistry {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;
    std::shared_ptr<LogSink> console = std::make_shared<ConsoleLogSink>();
    bool consoleEnabled = true;

    // Built on first use, which C++ makes thread-safe, so logging from another file's static
    // initializer also finds it ready.
    static LogRegistry& Get() {
        static LogRegistry registry;
        return registry;
    }
};

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void ConsoleLogSink::Write(const LogEntry& entry) { std::cerr << FormatLine(entry) << '\n'; }

struct FileLogSink::Impl {
    std::ofstream out;
};

FileLogSink::FileLogSink(const std::string& path) : impl_(std::make_unique<Impl>()) {
    // Append mode keeps earlier contents. A failed open does not throw: the stream stays in a
    // failed state and Write drops its entries.
    impl_->out.open(path, std::ios::app);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FileLogSink::~FileLogSink() = default;

bool FileLogSink::IsOpen() const { return impl_->out.is_open(); }

void FileLogSink::Write(const LogEntry& entry) {
    if (impl_->out) impl_->out << FormatLine(entry) << std::endl;
}

void LogCapture::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const auto& e : entries_)
        if (e.level == level) texts.push_back(e.text);
    return texts;
}

// Matches whole texts, not substrings: "load" does not find the entry "load failed".
bool LogCapture::Contains(LogLevel level, std::string_view text) const { return Count(level, text) > 0; }

std::size_t LogCapture::Count(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level && e.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& registry = LogRegistry::Get();
    // The copy lets a sink add or remove sinks from its own Write without deadlocking on the
    // registry's mutex, and its shared pointers keep a sink removed meanwhile alive until this
    // call ends.
    std::vector<std::shared_ptr<LogSink>> sinks;
    {
        std::lock_guard lock(registry.mutex);
        sinks = registry.sinks;
        if (registry.consoleEnabled) sinks.push_back(registry.console);
    }
    const LogEntry entry{level, std::string(text)};
    for (const auto& sink : sinks) sink->Write(entry);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    auto& registry = LogRegistry::Get();
    std::lock_guard lock(registry.mutex);
    registry.sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& registry = LogRegistry::Get();
    std::lock_guard lock(registry.mutex);
    // Erases every equal pointer, so one call removes a sink that was added twice.
    std::erase(registry.sinks, sink);
}

void Log::SetConsoleEnabled(bool enabled) {
    auto& registry = LogRegistry::Get();
    std::lock_guard lock(registry.mutex);
    registry.consoleEnabled = enabled;
}

ScopedLogSink::ScopedLogSink(std::shared_ptr<LogSink> sink) : sink_(std::move(sink)) { Log::AddSink(sink_); }
ScopedLogSink::~ScopedLogSink() { Log::RemoveSink(sink_); }

}  // namespace engine
