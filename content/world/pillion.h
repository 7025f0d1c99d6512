#pragma once
// The free ride's pillion passenger: "katumies2" sits behind the rider on the bike's body, held to the
// bike "mopo" by a two-dimensional hinge, and comes off at its first touch of the ground.
#include "engine/core/preferences.h"
#include "engine/core/world.h"

namespace ks::content {

/// Where the passenger sits: the bike's root, its body and rear axle, and the seat point on the body's
/// frame (from the rear axle; z along the bike).
struct PillionSeat {
    Transform& bikeRoot;
    Transform& body;
    Transform& rearAxle;
    Vec3 seat;
};

/// Seats the passenger on a ride bike: a kinematic 2D body on the bike's root and on its rear wheel
/// ("takarengas"), and the passenger's own 2D body linked to the bike's by a hinge at the body's pivot.
void addPillion(World& world, const PillionSeat& at);

/// Whether the saved game starts a free ride: no league heat and no mode course.
bool freeRideSaved(const PreferenceStore& prefs);

} // namespace ks::content
