/*
 * Writes each call that arrives into one list as text, so that a test can compare the order and
 * the converted arguments in a single check.
 */
#pragma once
// A component with reflected methods for authored UI-event calls to reach.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace ui_tests {

class Receiver : public engine::Component {
    DROPSTEP_OBJECT(Receiver)
public:
    std::vector<std::string> calls;
    void Ping() { calls.push_back("Ping"); }
    void TakeInt(int value) { calls.push_back("TakeInt " + std::to_string(value)); }
    // std::to_string prints six decimals, so 2 is recorded as "2.000000".
    void TakeFloat(float value) { calls.push_back("TakeFloat " + std::to_string(value)); }
    void TakeText(std::string text) { calls.push_back("TakeText " + text); }
    void TakeFlag(bool flag) { calls.push_back(flag ? "TakeFlag true" : "TakeFlag false"); }
    void TakeObject(engine::Ref<engine::SceneObject> object) {
        calls.push_back("TakeObject " + (object ? object->Name() : std::string("none")));
    }
    // Throws without recording anything, so a failed call leaves no trace in calls.
    void Fail() { throw std::runtime_error("broken on purpose"); }
};

}  // namespace ui_tests
