#pragma once
// A 4 x 4 matrix in column-major order, as GL takes it, and the few transforms the 3D view
// needs: model placement, the camera's view and a perspective projection.
#include <array>

#include "platform/reflect/Math.h"

namespace engine::draw {

struct Matrix4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    static Matrix4 Identity();
    // Scale, then rotation, then translation.
    static Matrix4 Placement(Vector3 position, Quaternion rotation, Vector3 scale);
    // The world seen from a camera at `position` with `rotation`. The world's axes are
    // left-handed (+Z forward); GL's view space looks along -Z, so the view flips Z.
    static Matrix4 View(Vector3 position, Quaternion rotation);
    // Vertical field of view in degrees.
    static Matrix4 Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane);

    float& At(int row, int column) { return m[column * 4 + row]; }
    float At(int row, int column) const { return m[column * 4 + row]; }
    friend Matrix4 operator*(const Matrix4& a, const Matrix4& b);
    // The point `p` transformed (with the perspective divide).
    Vector3 Project(Vector3 p) const;
};

}  // namespace engine::draw
