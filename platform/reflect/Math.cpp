/*
 * Builds rotations from an axis or from Euler angles, and recovers the angles from a rotation.
 */
#include "platform/reflect/Math.h"

#include <numbers>

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const float length = axis.Magnitude();
    // A zero axis has no direction, and dividing by its length would give NaN.
    if (length == 0) return Identity();
    const float half = degrees * kDegToRad * 0.5f;
    const Vector3 n = axis / length;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) * AngleAxis(zDeg, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation order y * x * z.
    const float sinX = 2 * (w * x - y * z);
    // Rounding can push the sine just past 1, where asin returns NaN.
    const float clamped = sinX > 1 ? 1 : (sinX < -1 ? -1 : sinX);
    const float ax = std::asin(clamped);
    const float ay = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    const float az = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    // Moves negative angles up a turn, so -90 reads as 270. Since asin spans -90 to 90, Euler(120,
    // 0, 0) comes back as about (60, 180, 180).
    auto wrap = [](float deg) { return deg < 0 ? deg + 360.0f : deg; };
    return {wrap(ax * kRadToDeg), wrap(ay * kRadToDeg), wrap(az * kRadToDeg)};
}

}  // namespace engine
