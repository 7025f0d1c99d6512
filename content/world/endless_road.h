#pragma once
// The free ride's endless road "endless": segments that leap ahead of the bike with their markers
// and scenery, the traffic that shares the road, the group spawners, the police with their road
// network, and the wind turbine; and the town the ride scene shows for the daily event.
#include "engine/core/world.h"

namespace ks::content {

/// Template name of the free ride's road.
inline constexpr const char* kEndlessRoad = "endless";

/// Registers the endless road and the car templates it places.
void registerWorldTemplates(World& world);

/// The ride scene's town (shown for the daily event and the free track) and its time-scale reset.
void addRideTown(World& world);

} // namespace ks::content
