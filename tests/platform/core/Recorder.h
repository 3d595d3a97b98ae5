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
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::string tag = "r";
    bool throwInUpdate = false;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override;
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { Note("Ping"); }

    void Note(const std::string& what) { journal->push_back(tag + ":" + what); }
};

}  // namespace core_tests
