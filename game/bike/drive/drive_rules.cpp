/*
 * Stateless drivetrain formulas: each result depends on the arguments alone, and odd engine speeds
 * are limited before they reach an index or a pitch.
 */
#include "game/bike/drive/drive_rules.h"

#include "game/bike/drive/bike_math.h"

namespace ks {

namespace {
constexpr float kRevCeiling = 5500.0f;
constexpr float kRevDrop = 5200.0f;
} // namespace

int efficiencyBand(float rpm, float step, std::size_t bands) {
    if (bands == 0)
        return 0;
    float band = rpm / step;
    int last = static_cast<int>(bands) - 1;
    // Written negated so that NaN also lands in band 0; both range checks must precede the integer
    // cast.
    if (!(band >= 0.0f))
        return 0;
    if (band >= static_cast<float>(last))
        return last;
    return static_cast<int>(band);
}

float capRevs(float rpm) {
    return rpm > kRevCeiling ? kRevDrop : rpm;
}

float pitchFactor(int bike) {
    switch (bike) {
    case 3:
        return 1.3f;
    case 11:
    case 13:
        return 0.8f;
    case 12:
    case 15:
        return 1.2f;
    default:
        return 1.0f;
    }
}

float enginePitch(float rpm, float idleRPM, float shiftUpRPM, int bike) {
    // Before the bike's scale, idle gives 1.2 and the shift-up speed 2.2.
    return clampf((rpm - idleRPM) / (shiftUpRPM - idleRPM) + 1.2f, 1.0f, 10.0f) * pitchFactor(bike);
}

} // namespace ks
