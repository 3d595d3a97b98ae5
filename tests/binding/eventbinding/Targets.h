/*
 * Gives event bindings a source and a destination: a panel exposes events with different payloads,
 * and a receiver turns incoming calls into text that tests can compare. A nested holder puts a
 * second receiver one step deeper in a binding path and notifies when that receiver is swapped.
 */
#pragma once
// Components an event binding fires from and calls into.
#include <memory>
#include <string>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/INotifyPropertyChanged.h"
#include "platform/core/Component.h"
#include "platform/ui/UIEvent.h"

namespace eventbinding_tests {

// Records every call it receives.
class Receiver : public engine::Object, public Tether::Common::INotifyPropertyChanged {
    DROPSTEP_OBJECT(Receiver)
public:
    // The three overloads write different shapes, so an entry shows which one ran as well as its
    // arguments: Pick("x") leaves "Pick(x)", while the call without arguments leaves "Pick()".
    void Pick() { calls.push_back("Pick()"); }
    void Pick(std::string a) { calls.push_back("Pick(" + a + ")"); }
    void Pick(std::string a, Tether::DynamicValue b) { calls.push_back("Pick(" + a + ", " + b.ToString() + ")"); }
    void pickLower() { calls.push_back("pickLower()"); }
    void Number(std::int32_t n) { calls.push_back("Number(" + std::to_string(n) + ")"); }

    std::vector<std::string> calls;
};

class Panel : public engine::Component {
    DROPSTEP_OBJECT(Panel)
public:
    std::shared_ptr<engine::UIEvent> clicked = std::make_shared<engine::UIEvent>();
    std::shared_ptr<engine::UIEventInt> chosen = std::make_shared<engine::UIEventInt>();
    std::shared_ptr<engine::UIEventString> named = std::make_shared<engine::UIEventString>();
    std::shared_ptr<engine::UIEventFloat> moved = std::make_shared<engine::UIEventFloat>();
    std::shared_ptr<Receiver> receiver = std::make_shared<Receiver>();
    std::string label = "from the panel";

    // A path step whose object announces its replacement.
    class Holder : public engine::Object, public Tether::Common::INotifyPropertyChanged {
        DROPSTEP_OBJECT(Holder)
    public:
        std::shared_ptr<Receiver> current = std::make_shared<Receiver>();
        void Replace(std::shared_ptr<Receiver> next) {
            // Assigned before the notification, so a listener that reads current during the call
            // already gets the new receiver.
            current = std::move(next);
            // Sent in upper case although the field is registered as current, so only a comparison
            // that ignores case links the two.
            NotifyPropertyChanged(*this, "CURRENT");
        }
    };
    std::shared_ptr<Holder> holder = std::make_shared<Holder>();
};

}  // namespace eventbinding_tests
