#pragma once
// The courses that put a clock on a ride: the wheelie challenge's target, its points and its pointer;
// the timed challenge's clock; the daily event with its four course variants.
#include "engine/core/world.h"

namespace ks::content {

/// World x of the wheelie challenge's starting point, of "challengepoint1" and of the five points after it.
inline constexpr float kChallengeStartAt = 40.0f;
inline constexpr float kChallengePoint1At = 220.0f;
inline constexpr float kChallengePointsAt[5] = {380.0f, 540.0f, 700.0f, 860.0f, 1020.0f};

/// The wheelie challenge. Needs "Main Camera".
void addWheelieChallenge(World& world);
/// The timed challenge's clock.
void addTimedChallenge(World& world);
/// The daily event "dailyevent" and its four variants.
void addDailyEvent(World& world);

} // namespace ks::content
