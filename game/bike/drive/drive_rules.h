#pragma once
// The drivetrain's fixed rules as plain functions of their inputs: the engine's efficiency band,
// the rev limiter and the engine sound's pitch.
#include <cstddef>

namespace ks {

/// The efficiency band of an engine speed: bands of `step` rpm from 0, the last also taking every
/// higher speed; a speed that is not a number, or a step of 0, gives a usable band, never a wild index.
int efficiencyBand(float rpm, float step, std::size_t bands);

/// The rev limiter: above 5500 rpm the engine drops back to 5200.
float capRevs(float rpm);

/// Per-bike scale of the engine sound's pitch (1 for most bikes).
float pitchFactor(int bike);

/// The engine sound's pitch for an engine speed.
float enginePitch(float rpm, float idleRPM, float shiftUpRPM, int bike);

/// The bike whose engine sound keeps its pitch and only follows the speed in volume.
inline constexpr int kFixedPitchBike = 14;
/// The bike whose nitro pushes harder.
inline constexpr int kStrongNitroBike = 11;

} // namespace ks
