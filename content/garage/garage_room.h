#pragma once
// The garage's showroom: floor, walls, shelves and lights around the turntable "renderplace", and
// the camera on its pivot "camerapivot".
#include "engine/core/world.h"

namespace ks::content {

/// What the room builder made that the rest of the scene wires up.
struct ShowroomRoom {
    Object& renderplace;
    Object& camerapivot;
    Object& camera;
};

ShowroomRoom buildShowroomRoom(World& world);

} // namespace ks::content
