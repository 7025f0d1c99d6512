/*
 * Builds rotations from angles, axes and directions, and turns them back into Euler degrees.
 */
#include "engine/core/math.h"

#include <cmath>

namespace ks {

Quat angleAxis(float degrees, Vec3 axis) {
    float len = glm::length(axis);
    if (len <= 0.0f)
        return Quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat quatFromEuler(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) * angleAxis(degrees.z, kForward);
}

float normalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0.0f)
        a += 360.0f;
    // Adding 360 to a tiny negative such as -0.000001 rounds to 360.0f, which must fold back to 0.
    if (a >= 360.0f)
        a -= 360.0f;
    return a;
}

Vec3 eulerFromQuat(Quat q) {
    // M = Ry * Rx * Rz; glm matrices are indexed [column][row].
    Mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    sx = sx > 1.0f ? 1.0f : (sx < -1.0f ? -1.0f : sx);
    float x = std::asin(sx);
    float y, z;
    // With x near 90 or -90 degrees, y and z turn about the same axis, so z is set to 0 and y
    // carries the whole turn.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {normalizeAngle(glm::degrees(x)), normalizeAngle(glm::degrees(y)),
            normalizeAngle(glm::degrees(z))};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    float len = glm::length(forward);
    if (len <= 0.0f)
        return Quat(1, 0, 0, 0);
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // Forward (0, 1, 0) with the default up gives a zero cross product; kRight then replaces up
    // and r becomes (0, 0, 1).
    if (glm::length(r) < 1e-6f)
        r = glm::cross(std::fabs(f.x) < 0.9f ? kRight : kForward, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(Mat3(r, u, f)));
}

} // namespace ks
