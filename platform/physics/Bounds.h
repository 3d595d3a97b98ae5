#pragma once
// Axis-aligned boxes and rays in world space: the shapes the physics queries work with.
#include <algorithm>
#include <cmath>

#include "platform/reflect/Math.h"

namespace engine {

struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds FromCenterExtents(Vector3 center, Vector3 extents) { return {center - extents, center + extents}; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    // Both corners are finite numbers (no NaN, no infinity).
    bool IsFinite() const {
        for (float v : {min.x, min.y, min.z, max.x, max.y, max.z})
            if (!std::isfinite(v)) return false;
        return true;
    }
    bool Intersects(const Bounds& o) const {
        return min.x <= o.max.x && max.x >= o.min.x && min.y <= o.max.y && max.y >= o.min.y && min.z <= o.max.z &&
               max.z >= o.min.z;
    }
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    void Encapsulate(const Bounds& o) {
        min = {std::min(min.x, o.min.x), std::min(min.y, o.min.y), std::min(min.z, o.min.z)};
        max = {std::max(max.x, o.max.x), std::max(max.y, o.max.y), std::max(max.z, o.max.z)};
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// A half-line: `direction` has unit length.
struct Ray {
    Vector3 origin;
    Vector3 direction;
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
