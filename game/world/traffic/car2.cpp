/*
 * Drives a rigid-body car whose speed limit is raised at start from the saved bike index. While
 * ready is 1, fixedUpdate pushes it and the repeating Updateposition checks its distance to the
 * bike.
 */
#include "game/world/traffic/car2.h"

#include "engine/core/world.h"
#include "game/common/saved_index.h"
#include "game/world/common/world_parts.h"
#include "game/world/names.h"

namespace ks {

void car2::describe(Describe<car2>& d) {
    d.name("car2")
        .field<int>("ready", &car2::ready)
        .field("mopolevel", &car2::mopolevel)
        .field("maxspeed", &car2::maxspeed)
        .method("findparts", &car2::findparts)
        .method("Updateposition", &car2::Updateposition);
}

void car2::start() {
    // A bike index outside the range counts as the first bike.
    mopolevel = savedBike(world().prefs()).value_or(0);
    startCar();
    // An index of 3, for example, gives 14 + 2 * 3 = 20.
    maxspeed += kSpeedPerBike * static_cast<float>(mopolevel);
}

void car2::fixedUpdate() {
    if (ready != 1)
        return;
    push(kPush, maxspeed);
    world::turnWheels(transform(), {1, 2}, {0.0f, 0.0f, -10.0f});
}

void car2::Updateposition() {
    if (ready != 1)
        return;
    Object* bike = mopo.peek();
    if (!bike) {
        // Stops the push, the wheels and further checks until findBike sets it to 1 again.
        ready = 0;
        call(world::names::kFindParts);
        return;
    }
    if (glm::distance(transform().position(), bike->transform().position()) > kTooFar)
        world().destroy(object());
}

} // namespace ks
