#pragma once
// The small float helpers of the drive model: limits, interpolation, angles.
#include <cmath>

#include "engine/core/math.h"

namespace ks {

/// Where the ride's buttons go when they leave the screen.
inline constexpr Vec3 kOffScreen{9999.0f, 0.0f, 0.0f};

/// `x` limited to lo ... hi; NaN gives lo (a damaged value must not spread into the physics).
inline float clampf(float x, float lo, float hi) {
    if (!(x >= lo))
        return lo;
    return x > hi ? hi : x;
}

/// a + (b - a) x t, t limited to 0 ... 1.
inline float lerpf(float a, float b, float t) {
    return a + (b - a) * clampf(t, 0.0f, 1.0f);
}

/// Interpolates an angle in degrees the shorter way round the circle.
inline float lerpAngle(float a, float b, float t) {
    float delta = std::fmod(b - a, 360.0f);
    if (delta < 0.0f)
        delta += 360.0f;
    if (delta > 180.0f)
        delta -= 360.0f;
    return a + delta * clampf(t, 0.0f, 1.0f);
}

/// `value` moved towards `target` by at most `step`, never past it.
inline float moveTowards(float value, float target, float step) {
    if (std::fabs(target - value) <= step)
        return target;
    return value + (target > value ? step : -step);
}

} // namespace ks
