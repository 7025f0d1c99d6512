#pragma once
// The time-attack track "mapwood": a lap of a few hundred metres with three jumps between its goal
// gates and two checkpoint gates, and the translucent ghost bike that replays the record lap.
#include "engine/core/world.h"

namespace ks::content {

/// World x of the gates: the lap starts at the first goal gate and ends at the second.
inline constexpr float kLapStartAt = 30.0f;
inline constexpr float kCheckpointAt[2] = {160.0f, 300.0f};
inline constexpr float kLapEndAt = 440.0f;

/// Adds "mapwood" with its gates and jumps, and the scene's ghost model. Needs "Canvas".
void addTimeAttackTrack(World& world);
/// Registers the ghost template "ghost".
void registerTimeAttackTemplates(World& world);

} // namespace ks::content
