#pragma once
// What the course holds beyond the road: a ramp to jump from, the finish and the 2D ground that loose
// tail lights strike. The first stretch stays clear for plain riding; lava belongs to the lava levels.
#include "engine/core/world.h"

namespace ks::content {

/// Where the ramp starts, metres from the spawn place; its top face rises from the road there.
inline constexpr float kRampAt = 1250.0f;
/// Length and slope of the ramp, metres and degrees.
inline constexpr float kRampLength = 20.0f;
inline constexpr float kRampSlope = 8.0f;
/// The finish trigger's x, metres from the spawn place.
inline constexpr float kFinishAt = 3900.0f;

/// The colour lava is drawn in.
inline constexpr Vec4 kLavaColour{0.95f, 0.25f, 0.05f, 1.0f};

/// A ramp ("street") under `parent` whose top face rises from the road at x = `at`: `length` metres
/// long at `slope` degrees.
Object& addRamp(World& world, Transform* parent, float at, float length, float slope);
/// A flat strip drawn on the road from x to x + `length` with a trigger tagged `tag` over it, tall
/// enough for the bike's body.
Object& addStrip(World& world, Transform* parent, const char* name, const char* tag, float x, float length,
                 Vec4 colour);

/// Adds the ramp ("street"), the finish ("maali", a trigger) and the 2D ground ("maa") along a course of
/// `length` metres that starts `runUp` metres behind x = 0.
void addCourseFeatures(World& world, float length, float runUp);

} // namespace ks::content
