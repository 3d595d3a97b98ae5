/*
 * Builds the matrices that take a point from model space through world and view space to clip
 * space. Vectors are columns, so the chain reads projection * view * placement, with the rightmost
 * applied first.
 */
#include "platform/render/draw/Matrix4.h"

#include <cmath>

namespace engine::draw {

Matrix4 Matrix4::Identity() {
    Matrix4 r;
    for (int i = 0; i < 4; ++i) r.At(i, i) = 1;
    return r;
}

Matrix4 Matrix4::Placement(Vector3 position, Quaternion rotation, Vector3 scale) {
    const Vector3 x = rotation * Vector3{scale.x, 0, 0};
    const Vector3 y = rotation * Vector3{0, scale.y, 0};
    const Vector3 z = rotation * Vector3{0, 0, scale.z};
    Matrix4 r;
    // Each group of four is a column: the three scaled and rotated axes, then the position.
    r.m = {x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, position.x, position.y, position.z, 1};
    return r;
}

Matrix4 Matrix4::View(Vector3 position, Quaternion rotation) {
    const Vector3 right = rotation * Vector3::Right();
    const Vector3 up = rotation * Vector3::Up();
    const Vector3 back = -(rotation * Vector3::Forward());
    Matrix4 r = Identity();
    const Vector3 rows[3] = {right, up, back};
    for (int i = 0; i < 3; ++i) {
        r.At(i, 0) = rows[i].x;
        r.At(i, 1) = rows[i].y;
        r.At(i, 2) = rows[i].z;
        // Moves the camera to the origin, measured along its own axes. An unrotated camera at z =
        // -10 puts the world origin at view z = -10, in front of it.
        r.At(i, 3) = -Vector3::Dot(rows[i], position);
    }
    return r;
}

Matrix4 Matrix4::Perspective(float fovDegrees, float aspect, float nearPlane, float farPlane) {
    // Half the angle in radians: 90 degrees gives f = 1, and a narrower angle gives a larger f.
    const float f = 1.0f / std::tan(fovDegrees * 3.14159265f / 360.0f);
    Matrix4 r;
    r.At(0, 0) = f / aspect;
    r.At(1, 1) = f;
    // With the next entry, maps the near plane to depth -1 and the far plane to +1 after the
    // divide.
    r.At(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.At(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    // Makes w the distance in front of the camera, so Project must not be given a point with w =
    // 0.
    r.At(3, 2) = -1;
    return r;
}

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, col);
            r.At(row, col) = sum;
        }
    return r;
}

Vector3 Matrix4::Project(Vector3 p) const {
    float out[4];
    for (int row = 0; row < 4; ++row) out[row] = At(row, 0) * p.x + At(row, 1) * p.y + At(row, 2) * p.z + At(row, 3);
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

}  // namespace engine::draw
