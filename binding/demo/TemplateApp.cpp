/*
 * Builds three commands at the first frame, each of which creates a new view model and makes it
 * the current view. Every switch goes through SetCurrentView, which stores the value and then
 * raises the property change that tells listeners to read it again. The concrete type of the
 * stored view model is what differs between the views.
 */
#include "binding/demo/TemplateApp.h"

#include "platform/reflect/Registration.h"

namespace TetherDemo {

DROPSTEP_REFLECT_CLASS(Item, "TetherDemo.Item", engine::Object) {
    type.Property<&Item::Type, &Item::SetType>("Type").Property<&Item::Count, &Item::SetCount>("Count");
}

DROPSTEP_REFLECT_CLASS(ViewModelA, "TetherDemo.ViewModelA", engine::Object) {
    type.Property<&ViewModelA::Name, &ViewModelA::SetName>("Name");
}

DROPSTEP_REFLECT_CLASS(ViewModelB, "TetherDemo.ViewModelB", engine::Object) {
    type.Property<&ViewModelB::Name, &ViewModelB::SetName>("Name");
}

DROPSTEP_REFLECT_CLASS(ViewModelC, "TetherDemo.ViewModelC", engine::Object) {
    type.Property<&ViewModelC::Name, &ViewModelC::SetName>("Name")
        .Property<&ViewModelC::Inventory, &ViewModelC::SetInventory>("Inventory");
}

DROPSTEP_REFLECT_CLASS(TemplateApp, "TetherDemo.TemplateApp", engine::Component) {
    type.Authored<&TemplateApp::_viewCEnabled>("_viewCEnabled")
        .Property<&TemplateApp::CurrentView, &TemplateApp::SetCurrentView>("CurrentView")
        .Property<&TemplateApp::Commands>("Commands")
        .Property<&TemplateApp::ViewCEnabled, &TemplateApp::SetViewCEnabled>("ViewCEnabled");
}

void TemplateApp::SetCurrentView(Tether::DynamicValue view) {
    _currentView = std::move(view);
    // Notify after storing, since a listener that reads CurrentView in its handler must get the
    // new view.
    NotifyPropertyChanged(*this, "CurrentView");
}

void TemplateApp::OnFirstFrame() {
    using Tether::DataBinding::Command;
    // Clearing first keeps a repeated call from listing the commands twice.
    _commands.clear();
    // The lambdas capture a raw this, so a command must not run after the component is gone.
    _commands.push_back(std::make_shared<Command>("View A", [this] {
        auto view = std::make_shared<ViewModelA>();
        view->SetName("Ada of view A");
        SetCurrentView(Tether::DynamicValue(view));
    }));
    _commands.push_back(std::make_shared<Command>("View B", [this] {
        auto view = std::make_shared<ViewModelB>();
        view->SetName("Bo of view B");
        SetCurrentView(Tether::DynamicValue(view));
    }));
    _commands.push_back(std::make_shared<Command>(
        "View C",
        [this] {
            // The item is filled and attached before SetCurrentView, so listeners see a complete
            // view model.
            auto item = std::make_shared<Item>();
            item->SetType("Something");
            item->SetCount(10);
            auto view = std::make_shared<ViewModelC>();
            view->SetName("Cato of view C");
            view->SetInventory(item);
            SetCurrentView(Tether::DynamicValue(view));
        },
        [this] { return _viewCEnabled; }));
    // Sent once, after all three commands are in the list.
    NotifyPropertyChanged(*this, "Commands");
}

}  // namespace TetherDemo
