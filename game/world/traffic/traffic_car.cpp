/*
 * Holds the steps that the physics cars share. Derived classes call startCar once, which begins
 * their repeating Updateposition; its first run, at 1 s, comes after the 0.3 s look-up time.
 */
#include "game/world/traffic/traffic_car.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/world/names.h"

namespace ks {

void TrafficCar::findparts() {
    startRoutine(findBike());
}

void TrafficCar::startCar() {
    mybody = object().getComponent<Rigidbody>();
    call(world::names::kFindParts);
    invokeRepeating("Updateposition", kCheckFirst, kCheckEvery);
}

void TrafficCar::push(Vec3 force, float topSpeed) {
    Rigidbody& body = mybody.get();
    // At the limit only the force is withheld; nothing brakes the car.
    if (glm::length(body.velocity()) < topSpeed)
        body.addRelativeForce(force);
}

Routine TrafficCar::findBike() {
    co_await wait(kFindDelay);
    mopo = world().find(world::names::kBike);
    ready = 1;
}

} // namespace ks
