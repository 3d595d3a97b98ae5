/*
 * Carries log lines from the writing thread to the label through a bounded queue guarded by a
 * mutex. OnFirstFrame registers the sink, OnFrame polls it and sets the label only after a change,
 * and OnRemove unregisters it.
 */
#include "services/ads/pacing/ResultsLog.h"

#include <algorithm>

#include "platform/reflect/Registration.h"

namespace Marlstone::Examples {

DROPSTEP_REFLECT_CLASS(ResultsLog, "Marlstone.Examples.ResultsLog", engine::Component) {
    type.Field<&ResultsLog::m_lines>("m_lines");
}

void ResultsLog::Sink::Write(const engine::LogEntry& entry) {
    const std::lock_guard lock(mutex_);
    latest_.push_back(entry.level == engine::LogLevel::Info
                          ? entry.text
                          : std::string(engine::ToString(entry.level)) + ": " + entry.text);
    while (latest_.size() > lines_) latest_.pop_front();
    changed_ = true;
}

bool ResultsLog::Sink::TakeText(std::string& text) {
    const std::lock_guard lock(mutex_);
    if (!changed_) return false;
    changed_ = false;
    text.clear();
    for (const auto& line : latest_) (text += line) += '\n';
    return true;
}

void ResultsLog::OnFirstFrame() {
    _label = Find<engine::Text>();
    // At least one line is kept: an m_lines of 0 or -3 becomes 1, which also stops a negative
    // count from wrapping to a huge size_t.
    _sink = std::make_shared<Sink>(static_cast<std::size_t>(std::max(1, m_lines)));
    engine::Log::AddSink(_sink);
}

void ResultsLog::OnFrame() {
    if (_sink && _label && _sink->TakeText(_text)) _label->SetText(_text);
}

void ResultsLog::OnRemove() {
    if (_sink) engine::Log::RemoveSink(_sink);
    _sink = nullptr;
}

}  // namespace Marlstone::Examples
