/*
 * Each click handler builds a text, stores it through SetResult and logs it. The view model's
 * handlers differ only in how many parameters they take, while the component's own handler adds a
 * running count and writes to the view model it owns. Bound readers learn of a new text through
 * the notification SetResult sends.
 */
#include "binding/demo/ButtonApp.h"

#include "platform/core/Log.h"
#include "platform/reflect/Registration.h"

namespace TetherDemo {

DROPSTEP_REFLECT_CLASS(ButtonAppViewModel, "TetherDemo.ButtonAppViewModel", engine::Object) {
    // The casts pick one overload each, since the bare method name would be ambiguous as a
    // template argument.
    type.Property<&ButtonAppViewModel::Result, &ButtonAppViewModel::SetResult>("Result")
        .Method<static_cast<void (ButtonAppViewModel::*)()>(&ButtonAppViewModel::WhenButtonClicked)>(
            "WhenButtonClicked")
        .Method<static_cast<void (ButtonAppViewModel::*)(std::string)>(&ButtonAppViewModel::WhenButtonClicked)>(
            "WhenButtonClicked")
        .Method<static_cast<void (ButtonAppViewModel::*)(std::string, Tether::DynamicValue)>(
            &ButtonAppViewModel::WhenButtonClicked)>("WhenButtonClicked");
}

DROPSTEP_REFLECT_CLASS(ButtonApp, "TetherDemo.ButtonApp", engine::Component) {
    type.Field<&ButtonApp::ViewModel>("ViewModel", engine::reflect::kPublic)
        .Field<&ButtonApp::count>("count")
        .Method<&ButtonApp::WhenButtonClicked>("WhenButtonClicked");
}

void ButtonAppViewModel::SetResult(std::string result) {
    // An equal text sends no notification: a second click without parameters is logged again, but
    // listeners hear only of the first.
    if (result == _result) return;
    _result = std::move(result);
    NotifyPropertyChanged(*this, "Result");
}

void ButtonAppViewModel::WhenButtonClicked() {
    SetResult("ButtonAppViewModel - Button Clicked");
    engine::Log::Info(_result);
}

void ButtonAppViewModel::WhenButtonClicked(std::string name) {
    SetResult("ButtonAppViewModel - Button Clicked with name: " + name);
    engine::Log::Info(_result);
}

void ButtonAppViewModel::WhenButtonClicked(std::string name, Tether::DynamicValue viewModel) {
    // The text names the view model before the name, the reverse of the parameter order.
    SetResult("ButtonAppViewModel - Button Clicked with ViewModel and Name: " + viewModel.ToString() + ", " + name);
    engine::Log::Info(_result);
}

void ButtonApp::WhenButtonClicked() {
    // The count is used before it is raised, so the first click shows "Button Clicked: 0".
    ViewModel->SetResult("Button Clicked: " + std::to_string(count));
    ++count;
    engine::Log::Info(ViewModel->Result());
}

}  // namespace TetherDemo
