/*
 * Holds a number inside a range and tells listeners when it changes. The setters end in Store,
 * which constrains the value, stops if nothing changed, and otherwise saves it and, if asked,
 * raises the event. A new limit or rounding mode sends the current value down the same path, so it
 * can raise the event too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Registration.h"

namespace engine {

DROPSTEP_REFLECT_CLASS(Slider, "Dropstep.UI.Slider", Selectable) {
    type.Authored<&Slider::minValue_>("m_MinValue")
        .Authored<&Slider::maxValue_>("m_MaxValue")
        .Authored<&Slider::wholeNumbers_>("m_WholeNumbers")
        .Authored<&Slider::value_>("m_Value")
        .Field<&Slider::onValueChanged>("onValueChanged")
        .Property<&Slider::Value, &Slider::SetValue>("value")
        .Property<&Slider::NormalizedValue, &Slider::SetNormalizedValue>("normalizedValue")
        .Property<&Slider::MinValue, &Slider::SetMinValue>("minValue")
        .Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue")
        .Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
        .Method<&Slider::SetValueWithoutNotify>("SetValueWithoutNotify");
}

float Slider::Constrain(float value) const {
    // The limits may come in either order: 10 and 0 still clamp to 0..10. std::clamp is undefined
    // when its low bound is above the high one.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    // A NaN would pass through std::clamp and never compare equal in Store, so it becomes the
    // lower limit.
    const float clamped = std::isnan(value) ? lo : std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(clamped) : clamped;
}

void Slider::Store(float value, bool notify) {
    const float constrained = Constrain(value);
    if (constrained == value_) return;
    // Saved before the event is raised, so a listener that reads Value() gets the new number.
    value_ = constrained;
    if (notify && onValueChanged) onValueChanged->Invoke(value_);
}

void Slider::SetValue(float value) { Store(value, true); }

void Slider::SetValueWithoutNotify(float value) { Store(value, false); }

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Limits 10 and 20 with value 15 give 0.5.
    return maxValue_ == minValue_ ? 0.0f : (value_ - minValue_) / (maxValue_ - minValue_);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue_ + (maxValue_ - minValue_) * Clamp01(fraction)); }

void Slider::SetMinValue(float min) {
    minValue_ = min;
    Store(value_, true);
}

void Slider::SetMaxValue(float max) {
    maxValue_ = max;
    Store(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Store(value_, true);
}

}  // namespace engine
