/*
 * Hooks append "tag:call" entries to a journal that several recorders can share, so one list holds
 * their calls in the order they came. The tag is read at each call.
 */
#pragma once
// A component that records its lifecycle calls into a shared journal.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace core_tests {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
    DROPSTEP_OBJECT(Recorder)
public:
    // Starts as a journal of its own; Note doesn't check the pointer, so what replaces it must not
    // be null.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::string tag = "r";
    bool throwInFrame = false;

    void OnCreate() override { Note("OnCreate"); }
    void OnActivate() override { Note("OnActivate"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void OnFirstFrame() override { Note("OnFirstFrame"); }
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnFrame() override;
    void OnAfterFrame() override { Note("OnAfterFrame"); }
    void OnPause(bool paused) override { Note(paused ? "OnPause(true)" : "OnPause(false)"); }
    void OnQuit() override { Note("OnQuit"); }
    void OnRemove() override { Note("OnRemove"); }
    void Ping() { Note("Ping"); }

    void Note(const std::string& what) { journal->push_back(tag + ":" + what); }
};

}  // namespace core_tests
