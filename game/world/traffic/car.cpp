/*
 * Slides a car by writing its position each frame, without physics, and reuses it in front of the
 * bike. Once findBike has set ready, update measures the distance, sends the near message, jumps
 * and drives, in that order. The flag sent links two of these steps: sayNear sets it and jumpAhead
 * clears it.
 */
#include "game/world/traffic/car.h"

#include "engine/core/world.h"
#include "game/world/names.h"

namespace ks {

void car::describe(Describe<car>& d) {
    d.name("car")
        .field("ready", &car::ready)
        .field("sent", &car::sent)
        .field("distancetomopo", &car::distancetomopo)
        .method("findparts", &car::findparts);
}

void car::start() {
    call(world::names::kFindParts);
}

void car::update() {
    // The bike is looked up once: without it the car stands.
    Object* bike = ready == 1 ? mopo.peek() : nullptr;
    if (!bike)
        return;
    distancetomopo = glm::distance(transform().position(), bike->transform().position());
    sayNear(*bike);
    jumpAhead(*bike);
    drive();
}

void car::findparts() {
    startRoutine(findBike());
}

Routine car::findBike() {
    co_await wait(kFindDelay);
    mopo = world().find(world::names::kBike);
    ready = 1;
}

void car::sayNear(Object& bike) {
    if (distancetomopo < kNear && sent == 0) {
        // Nothing answers it; the flag keeps it to once a pass.
        bike.sendMessage(world::names::kCarNear);
        sent = 1;
    }
}

void car::jumpAhead(Object& bike) {
    Vec3 at = transform().position();
    float bikeX = bike.transform().position().x;
    // With the bike at x 100 a car at 79 goes to 450; a car at 80 stays.
    if (bikeX > at.x + kPassed) {
        transform().setPosition({bikeX + kAhead, at.y, at.z});
        sent = 0;
    }
}

void car::drive() {
    // Scaling by the frame time keeps the speed the same at any frame rate.
    transform().setPosition(transform().position() + transform().right() * (kSpeed * world().deltaTime()));
}

} // namespace ks
