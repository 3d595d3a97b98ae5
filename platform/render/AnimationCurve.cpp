/*
 * Evaluates keyframed curves and builds common shapes. Evaluate puts the keys in time order if
 * needed, EvaluateSorted finds the surrounding pair, and Hermite blends them using their tangents.
 */
#include "platform/render/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

DROPSTEP_REFLECT_RECORD(Keyframe, "Dropstep.Keyframe") {
    type.Field<&Keyframe::time>("time")
        .Field<&Keyframe::value>("value")
        .Field<&Keyframe::inTangent>("inTangent")
        .Field<&Keyframe::outTangent>("outTangent");
}

DROPSTEP_REFLECT_RECORD(AnimationCurve, "Dropstep.AnimationCurve") { type.Field<&AnimationCurve::keys>("keys"); }

namespace {

bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// The cubic Hermite segment from `a` to `b` at `time`. An infinite tangent makes the
// segment a step that holds `a`'s value.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    const float span = b.time - a.time;
    if (!(span > 0)) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. From
    // (0, 0) to (2, 4) with slopes 2, time 1 gives 0.5 + 2 - 0.5 = 2.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

// Needs at least one key in time order. Times outside the range hold the end values; strictly
// inside it, next has a key before it.
float EvaluateSorted(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    return Hermite(*std::prev(next), *next, time);
}

}  // namespace

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Tangents equal to the slope reduce the cubic to a straight line; equal times would divide by
    // zero.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve{{{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Flat tangents ease both ends: from 0 to 1, a quarter of the way gives about 0.156.
    return AnimationCurve{{{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}}};
}

std::size_t AnimationCurve::AddKey(Keyframe key) {
    // Expects sorted keys. A key with an existing time goes after it: adding time 1 to 0, 1, 2
    // returns index 2.
    const auto inserted = keys.insert(std::upper_bound(keys.begin(), keys.end(), key, EarlierKey), key);
    return static_cast<std::size_t>(inserted - keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (std::is_sorted(keys.begin(), keys.end(), EarlierKey)) return EvaluateSorted(keys, time);
    std::vector<Keyframe> sorted = keys;
    // Sorts a copy, since the method is const; stability keeps keys with equal times in their
    // listed order.
    std::stable_sort(sorted.begin(), sorted.end(), EarlierKey);
    return EvaluateSorted(sorted, time);
}

}  // namespace engine
