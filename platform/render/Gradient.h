#pragma once
// A colour gradient over t in [0, 1]: colour keys and alpha keys, each with a time, blended
// linearly between keys (in Fixed mode: the colour of the first key at or after t) and held at the end
// keys outside them. A value record, so arrays of gradients live in authored fields.
#include <vector>

#include "platform/reflect/Math.h"
#include "platform/reflect/Registration.h"

namespace engine {

struct GradientColorKey {
    Color color = Color::White();
    float time = 0;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};
DROPSTEP_DECLARE_TYPE(GradientColorKey);

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};
DROPSTEP_DECLARE_TYPE(GradientAlphaKey);

enum class GradientMode : std::int32_t { Blend, Fixed };
DROPSTEP_DECLARE_TYPE(GradientMode);

struct Gradient {
    // Keys need not be sorted; evaluation orders them by time. No colour keys reads as
    // white, no alpha keys as opaque.
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;
    GradientMode mode = GradientMode::Blend;

    // A gradient through `colors` at evenly spaced times, opaque.
    static Gradient Through(const std::vector<Color>& colors);
    Color Evaluate(float t) const;
    friend bool operator==(const Gradient&, const Gradient&) = default;
};
DROPSTEP_DECLARE_TYPE(Gradient);

}  // namespace engine
