#pragma once
// The content-template demo: three commands switch a content control between view models of
// three types; "View C" can execute only while ViewCEnabled is set.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "binding/common/DynamicValue.h"
#include "binding/common/INotifyPropertyChanged.h"
#include "binding/eventbinding/Command.h"
#include "platform/core/Component.h"

namespace TetherDemo {

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class Item : public engine::Object {
    DROPSTEP_OBJECT(Item)
public:
    const std::string& Type() const { return _type; }
    void SetType(std::string type) { _type = std::move(type); }
    std::int32_t Count() const { return _count; }
    void SetCount(std::int32_t count) { _count = count; }

private:
    std::string _type;
    std::int32_t _count = 0;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ViewModelA : public engine::Object {
    DROPSTEP_OBJECT(ViewModelA)
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ViewModelB : public engine::Object {
    DROPSTEP_OBJECT(ViewModelB)
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class ViewModelC : public engine::Object {
    DROPSTEP_OBJECT(ViewModelC)
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<TetherDemo::Item>& Inventory() const { return _inventory; }
    void SetInventory(std::shared_ptr<TetherDemo::Item> item) { _inventory = std::move(item); }

private:
    std::string _name;
    std::shared_ptr<TetherDemo::Item> _inventory;
};

// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
class TemplateApp : public engine::Component, public Tether::Common::INotifyPropertyChanged {
    DROPSTEP_OBJECT(TemplateApp)
public:
    using CommandList = std::vector<std::shared_ptr<Tether::DataBinding::Command>>;

    const Tether::DynamicValue& CurrentView() const { return _currentView; }
    void SetCurrentView(Tether::DynamicValue view);
    const CommandList& Commands() const { return _commands; }
    bool ViewCEnabled() const { return _viewCEnabled; }
    void SetViewCEnabled(bool enabled) { _viewCEnabled = enabled; }

    void OnFirstFrame() override;

private:
    Tether::DynamicValue _currentView;
    CommandList _commands;
    bool _viewCEnabled = false;
};

}  // namespace TetherDemo
