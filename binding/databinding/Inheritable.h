#pragma once
// A component holding one value that, while it has none of its own, takes the value of the
// nearest component of the same kind on an ancestor, through a binding it makes and drives
// itself (source: the ancestor's "Value", target: its own). A value written from outside that
// differs from the inherited one ends the inheritance; re-parenting starts it afresh against
// the new ancestors. Each level reads its parent once per frame, so a change at the top
// reaches a descendant after at most one frame per level.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <memory>
#include <string_view>
#include <utility>

#include "binding/common/INotifyPropertyChanged.h"
#include "binding/common/Observable.h"
#include "binding/databinding/Binding.h"
#include "binding/databinding/BindingEndpoint.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace Tether::DataBinding {

template <class T> class Inheritable : public engine::Component, public Common::INotifyPropertyChanged {
public:
    static constexpr std::string_view ValuePropertyName = "Value";

    const T& Value() const { return _value; }
    void SetValue(const T& value) {
        if (Binding && InheritedDiffers(std::as_const(*Binding).SourceEndpoints(), value)) DeactivateBinding();
        if (Common::ObservableValuesEqual(value, _value)) return;
        _value = value;
        NotifyPropertyChanged();
    }

    const engine::Ref<Inheritable>& Parent() const { return _parent; }

    bool IsInheriting() const { return _parent && Binding && Binding->IsActive(); }
    void SetIsInheriting(bool inheriting) {
        if (inheriting)
            ActivateBinding();
        else
            DeactivateBinding();
    }

    void OnFirstFrame() override {
        _currentParent = Owner().Parent();
        if (HasValue())
            _parent = FindFirstParent();
        else
            ActivateBinding();
    }

    void OnFrame() override {
        if (Owner().ParentObject() != _currentParent.get()) {
            _currentParent = Owner().Parent();
            DeactivateBinding();
            SetValue(T{});
            ActivateBinding();
            return;
        }
        if (Binding) Binding->Update();
    }

    void OnRemove() override {
        DeactivateBinding();
        _parent = nullptr;
        SetValue(T{});
    }

private:
    static DynamicValue AsDynamic(const T& value) {
        if constexpr (std::is_same_v<T, DynamicValue>) {
            return value;
        } else {
            DynamicValue out;
            engine::reflect::ValueTraits<T>::Store(value, out);
            return out;
        }
    }
    static bool InheritedDiffers(const BindingEndpoint::List& sources, const T& value) {
        return !sources.empty() && !Common::ObservableValuesEqual(sources.front()->Value(), AsDynamic(value));
    }
    bool HasValue() const { return !Common::ObservableValuesEqual(_value, T{}); }

    void NotifyPropertyChanged() { INotifyPropertyChanged::NotifyPropertyChanged(*this, ValuePropertyName); }

    engine::Ref<Inheritable> FindFirstParent() const {
        const engine::SceneObject* parent = IsDestroyed() ? nullptr : Owner().ParentObject();
        return parent ? parent->template FindAbove<Inheritable>() : nullptr;
    }

    void ActivateBinding() {
        _parent = FindFirstParent();
        if (!_parent || Binding) return;
        Binding = std::make_shared<DataBinding::Binding>();
        Binding->SourceEndpoints().push_back(MakeEndpoint(_parent->OwnerRef()));
        Binding->TargetEndpoints().push_back(MakeEndpoint(OwnerRef()));
        Binding->SetIsActive(true);
    }

    void DeactivateBinding() {
        if (!Binding) return;
        Binding->Dispose();
        Binding.reset();
    }

    std::shared_ptr<BindingEndpoint> MakeEndpoint(const engine::Ref<engine::SceneObject>& object) const {
        return std::make_shared<BindingEndpoint>(object, GetType().Name(), std::string(ValuePropertyName));
    }

    T _value{};
    engine::Ref<engine::SceneObject> _currentParent;
    std::shared_ptr<DataBinding::Binding> Binding;
    engine::Ref<Inheritable> _parent;
};

}  // namespace Tether::DataBinding
