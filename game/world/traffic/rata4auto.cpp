/*
 * Keeps a rigid-body car near the bike by moving it forward again. The inherited startCar prepares
 * the body, the bike and the checks; fixedUpdate pushes, and Updateposition repositions.
 */
#include "game/world/traffic/rata4auto.h"

#include "engine/core/world.h"
#include "game/world/common/world_parts.h"
#include "game/world/names.h"

namespace ks {

void rata4auto::describe(Describe<rata4auto>& d) {
    d.name("rata4auto")
        .field<int>("ready", &rata4auto::ready)
        .field("maxspeed", &rata4auto::maxspeed)
        .method("findparts", &rata4auto::findparts)
        .method("Updateposition", &rata4auto::Updateposition);
}

void rata4auto::start() {
    startCar();
}

void rata4auto::fixedUpdate() {
    if (ready != 1)
        return;
    push(kPush, maxspeed);
    world::turnWheels(transform(), {1, 3}, {-10.0f, 0.0f, 0.0f});
}

void rata4auto::Updateposition() {
    if (ready != 1)
        return;
    Object* bike = mopo.peek();
    if (!bike) {
        // Here ready stays 1, so the car is still pushed during the new look-up.
        call(world::names::kFindParts);
        return;
    }
    Vec3 at = transform().position();
    float bikeX = bike->transform().position().x;
    // For a bike at x 500 a car at 399 is moved to between 600 and 609.
    if (at.x < bikeX - kBehind) {
        // Its velocity stays as it was.
        int ahead = world().random().range(kAheadMin, kAheadMax + 1);
        transform().setPosition({bikeX + static_cast<float>(ahead), at.y, at.z});
    }
}

} // namespace ks
