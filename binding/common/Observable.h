#pragma once
// A value holder with commit-based change tracking. It keeps the current value and the value
// at the last commit; setting a different value raises OnValueChanged (whose argument a
// subscriber may mark handled, which commits at once) and then the property-change
// notification "Value". Equality: by value, except that any NaN equals any NaN; objects by
// the first value's own equality; text ordinally.
// Member names follow the published interface (authored scenes and callers name them); keep their spelling.
#include <cmath>
#include <string_view>
#include <type_traits>
#include <utility>

#include "binding/common/DynamicValue.h"
#include "binding/common/IDisposable.h"
#include "binding/common/INotifyPropertyChanged.h"
#include "binding/common/LazyEvent.h"
#include "binding/common/ValueChangedEventArgs.h"
#include "platform/reflect/Event.h"
#include "platform/reflect/Object.h"
#include "platform/reflect/PersistenceCallbacks.h"

namespace engine::reflect {
template <class C> class ClassBuilder;
}

namespace Tether::Common {

template <class T> bool ObservableValuesEqual(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

// Dynamic values other than two 32-bit integers: text and floats compared in place, the
// rest by the value's own rules.
bool DynamicValuesEqual(const DynamicValue& a, const DynamicValue& b);

// Dynamic values: two integers, the kind bindings poll most, are compared inline.
inline bool ObservableValuesEqual(const DynamicValue& a, const DynamicValue& b) {
    const auto* x = a.TryGet<std::int32_t>();
    const auto* y = b.TryGet<std::int32_t>();
    if (x && y) return *x == *y;
    return DynamicValuesEqual(a, b);
}

template <class T>
class Observable : public engine::Object,
                   public INotifyPropertyChanged,
                   public IDisposable,
                   public engine::PersistenceCallbacks {
public:
    using ValueChangedEvent = LazyEvent<ValueChangedEventArgs<T>&>;

    // The property name carried by every property-change notification of an observable.
    static constexpr std::string_view ValuePropertyName = "Value";

    Observable() = default;
    // The value is taken without any notification; until the first commit it counts as a change
    // unless it is the default.
    explicit Observable(T defaultValue) : clean_(false), _value(std::move(defaultValue)) {}

    const T& Value() const { return _value; }
    void SetValue(const T& value) {
        if (!ObservableValuesEqual(value, _value)) Change(value);
    }

    bool HasChanged() const { return !clean_ && !ObservableValuesEqual(PreviousValue, _value); }

    // Whether the value had changed; the current value becomes the committed one.
    bool Commit() {
        const bool changed = HasChanged();
        PreviousValue = _value;
        clean_ = true;
        return changed;
    }

    // Back to the default, through the setter, so a non-default value raises (default, default).
    void Dispose() override {
        PreviousValue = T{};
        clean_ = false;
        SetValue(T{});
    }

    void OnBeforePersist() override {}
    // The loaded value is announced as a change from the default, without comparing.
    void OnAfterLoad() override {
        clean_ = false;
        Announce();
    }

    // Registers `_value` (persisted), `Value` and `HasChanged` on a persisted form's type.
    template <class Self> static void DescribeMembers(engine::reflect::ClassBuilder<Self>& type);

private:
    // The idle check reads only these two, kept together.
    bool clean_ = true;  // the previous value is known to equal the current one
    T _value{};

public:
    ValueChangedEvent OnValueChanged;

private:
    void Change(const T& value) {
        _value = value;
        clean_ = false;
        Announce();
    }

    void Announce() {
        if (OnValueChanged.HasListeners()) {
            ValueChangedEventArgs<T> args(PreviousValue, _value);
            OnValueChanged.Raise(args);
            if (args.Handled()) Commit();
        }
        NotifyPropertyChanged(*this, ValuePropertyName);
    }

    T PreviousValue{};
};

}  // namespace Tether::Common
