/*
 * Evaluates a gradient by sampling its colour keys and its alpha keys separately at the same t and
 * joining the results. Sample deals with empty and unsorted lists, then SampleSorted finds the two
 * neighbouring keys and mixes them.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace engine {

DROPSTEP_REFLECT_RECORD(GradientColorKey, "Dropstep.GradientColorKey") {
    type.Field<&GradientColorKey::color>("color").Field<&GradientColorKey::time>("time");
}

DROPSTEP_REFLECT_RECORD(GradientAlphaKey, "Dropstep.GradientAlphaKey") {
    type.Field<&GradientAlphaKey::alpha>("alpha").Field<&GradientAlphaKey::time>("time");
}

DROPSTEP_REFLECT_ENUM(GradientMode, "Dropstep.GradientMode",
                      {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}});

DROPSTEP_REFLECT_RECORD(Gradient, "Dropstep.Gradient") {
    type.Field<&Gradient::colorKeys>("colorKeys")
        .Field<&Gradient::alphaKeys>("alphaKeys")
        .Field<&Gradient::mode>("mode");
}

namespace {

// The keys' value at t: held outside the keys, blended (or fixed) between neighbours.
// `keys` is sorted by time.
template <class Key, class Value, class Read, class Mix>
Value SampleSorted(const std::vector<Key>& keys, float t, GradientMode mode, Read read, Mix mix) {
    // Needs at least one key. After these two checks t lies strictly between the first and last
    // times, so the search below finds a key that has a predecessor.
    if (t <= keys.front().time) return read(keys.front());
    if (t >= keys.back().time) return read(keys.back());
    const auto after = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    const Key& next = *after;
    if (mode == GradientMode::Fixed || next.time <= t) return read(next);
    const Key& previous = *std::prev(after);
    // The divisor is above zero, as previous.time < t < next.time here. Keys at 0.2 and 0.6 with t
    // = 0.3 mix at 0.25.
    return mix(read(previous), read(next), (t - previous.time) / (next.time - previous.time));
}

template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value none, Read read, Mix mix) {
    auto earlier = [](const Key& a, const Key& b) { return a.time < b.time; };
    if (keys.empty()) return none;
    if (std::is_sorted(keys.begin(), keys.end(), earlier)) return SampleSorted<Key, Value>(keys, t, mode, read, mix);
    // Sorts a copy, leaving the authored order alone; sorted lists skip this cost.
    std::vector<Key> sorted = keys;
    // Stable, so keys with equal times keep their authored order, which decides the colour on each
    // side of a hard step.
    std::stable_sort(sorted.begin(), sorted.end(), earlier);
    return SampleSorted<Key, Value>(sorted, t, mode, read, mix);
}

}  // namespace

Gradient Gradient::Through(const std::vector<Color>& colors) {
    Gradient gradient;
    // Three colours get times 0, 0.5 and 1; a single colour divides by 1 instead of 0 and lands at
    // 0.
    const float last = colors.size() > 1 ? static_cast<float>(colors.size() - 1) : 1.0f;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        Color opaque = colors[i];
        opaque.a = 1;
        gradient.colorKeys.push_back({opaque, static_cast<float>(i) / last});
    }
    return gradient;
}

Color Gradient::Evaluate(float t) const {
    Color color = Sample(
        colorKeys, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::Lerp(a, b, f); });
    // Replaces whatever alpha the colour keys carried.
    color.a = Sample(
        alphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return color;
}

}  // namespace engine
