#pragma once
// A labelled action with an optional can-execute test. CanExecute re-runs the test on every
// read; Execute runs the action without consulting it.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <functional>
#include <string>

#include "platform/reflect/Object.h"

namespace Tether::DataBinding {

class Command : public engine::Object {
    DROPSTEP_OBJECT(Command)
public:
    Command() = default;
    Command(std::string label, std::function<void()> executeAction, std::function<bool()> canExecuteAction = nullptr);

    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { _label = std::move(label); }
    bool CanExecute();
    void Refresh();
    void Execute();
    std::string ToString() const override { return _label; }

private:
    bool _canExecute = true;
    std::function<void()> _executeAction;
    std::function<bool()> _canExecuteAction;
    std::string _label;
};

}  // namespace Tether::DataBinding
