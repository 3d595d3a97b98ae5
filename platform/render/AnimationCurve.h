#pragma once
// A curve of keys (time, value, in and out tangents), evaluated as a cubic Hermite spline
// between neighbouring keys and held at the first and last key's values outside them.
// A value record, so curves live in authored fields.
#include <vector>

#include "platform/reflect/Registration.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
    friend bool operator==(const Keyframe&, const Keyframe&) = default;
};
DROPSTEP_DECLARE_TYPE(Keyframe);

struct AnimationCurve {
    std::vector<Keyframe> keys;  // kept sorted by time by AddKey; authored lists are sorted on use

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Zero tangents at both ends: a smooth start and stop.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // Inserts a key in time order and returns its index.
    std::size_t AddKey(Keyframe key);
    // The curve's value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;
    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};
DROPSTEP_DECLARE_TYPE(AnimationCurve);

}  // namespace engine
