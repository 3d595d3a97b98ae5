#pragma once
// The integration screen's results log: shows the latest lines of the engine's log in the
// label on its own object, so a person trying the kit sees each ad event and outcome.
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/reflect/Ref.h"
#include "platform/ui/Text.h"

namespace Marlstone::Examples {

class ResultsLog : public engine::Component {
    DROPSTEP_OBJECT(ResultsLog)
public:
    std::int32_t m_lines = 12;  // how many of the latest lines are shown

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnRemove() override;

private:
    // Collects log lines from any thread; the component shows them on the main thread.
    class Sink final : public engine::LogSink {
    public:
        explicit Sink(std::size_t lines) : lines_(lines) {}
        void Write(const engine::LogEntry& entry) override;
        // The text when it changed since the last call.
        bool TakeText(std::string& text);

    private:
        std::mutex mutex_;
        std::deque<std::string> latest_;
        std::size_t lines_;
        bool changed_ = false;
    };

    std::shared_ptr<Sink> _sink;
    engine::Ref<engine::Text> _label;
    std::string _text;
};

}  // namespace Marlstone::Examples
