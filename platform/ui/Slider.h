#pragma once
// A slider: a value between a minimum and a maximum (0 and 1 by default), optionally whole
// numbers only. Setting a different value raises onValueChanged with it.
#include <memory>

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace engine {

class Slider : public Selectable {
    DROPSTEP_OBJECT(Slider)
public:
    std::shared_ptr<UIEventFloat> onValueChanged = std::make_shared<UIEventFloat>();

    float Value() const { return value_; }
    // Clamped to [MinValue, MaxValue] (and rounded with whole numbers); raises
    // onValueChanged when the stored value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float MinValue() const { return minValue_; }
    void SetMinValue(float min);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

private:
    float Constrain(float value) const;
    void Store(float value, bool notify);

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
};

}  // namespace engine
