/*
 * Pairs an action with a cached answer to whether it may run; the cache is renewed at
 * construction, by Refresh and on each CanExecute call, and a missing test counts as yes.
 */
#include "binding/eventbinding/Command.h"

#include "platform/reflect/Registration.h"

namespace Tether::DataBinding {

DROPSTEP_REFLECT_CLASS(Command, "Tether.DataBinding.Command", engine::Object) {
    type.Property<&Command::Label, &Command::SetLabel>("Label")
        .Property<&Command::CanExecute>("CanExecute")
        .Method<&Command::Execute>("Execute")
        .Method<&Command::Refresh>("Refresh");
}

Command::Command(std::string label, std::function<void()> executeAction, std::function<bool()> canExecuteAction)
    : _executeAction(std::move(executeAction)),
      _canExecuteAction(std::move(canExecuteAction)),
      _label(std::move(label)) {
    // The test already runs here, so whatever it captures must be usable before the constructor
    // returns.
    Refresh();
}

bool Command::CanExecute() {
    Refresh();
    return _canExecute;
}

void Command::Refresh() { _canExecute = _canExecuteAction ? _canExecuteAction() : true; }

void Command::Execute() {
    if (_executeAction) _executeAction();
}

}  // namespace Tether::DataBinding
