#pragma once
// What the course holds beyond the road: a ramp to jump from, a lava strip, the finish and the 2D
// ground that loose tail lights strike. The first stretch stays clear for plain riding.
#include "engine/core/world.h"

namespace ks::content {

/// Where the ramp starts, metres from the spawn place; its top face rises from the road there.
inline constexpr float kRampAt = 1250.0f;
/// Length and slope of the ramp, metres and degrees.
inline constexpr float kRampLength = 20.0f;
inline constexpr float kRampSlope = 8.0f;
/// The lava strip's start and length along the course, metres.
inline constexpr float kLavaAt = 1350.0f;
inline constexpr float kLavaLength = 20.0f;
/// The finish trigger's x, metres from the spawn place.
inline constexpr float kFinishAt = 3900.0f;

/// Adds the ramp ("street"), the lava strip ("lava", a trigger), the finish ("maali", a trigger) and
/// the 2D ground ("maa") along a course of `length` metres that starts `runUp` metres behind x = 0.
void addCourseFeatures(World& world, float length, float runUp);

} // namespace ks::content
