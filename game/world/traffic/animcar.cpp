/*
 * Switches a car's animation on and off by its distance to the bike, and turns its wheels in fixed
 * steps. At start it plays the animation from its start position, begins the repeating check and
 * asks for the bike. While ready2 is 0, which findparts2 brings about through its routine, both
 * the check and the wheels pause.
 */
#include "game/world/traffic/animcar.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/world/common/world_parts.h"
#include "game/world/names.h"

namespace ks {

void animcar::describe(Describe<animcar>& d) {
    d.name("animcar")
        .field("animationstartposition", &animcar::animationstartposition)
        .field("isgoing", &animcar::isgoing)
        .field("distancee", &animcar::distancee)
        .field("ready2", &animcar::ready2)
        .method("checkifgo", &animcar::checkifgo)
        .method("findparts", &animcar::findparts)
        .method("findparts2", &animcar::findparts2);
}

void animcar::start() {
    // The first check, at 2 s, leaves the 0.7 s look-up time to finish.
    invokeRepeating("checkifgo", kCheckFirst, kCheckEvery);
    animator = object().getComponent<Animator>();
    animator->playCurrent(animationstartposition);
    call(world::names::kFindParts);
}

void animcar::fixedUpdate() {
    if (ready2 == 1)
        world::turnWheels(transform(), {4, 1, 2, 3}, {-5.0f, 0.0f, 0.0f});
}

void animcar::checkifgo() {
    if (ready2 != 1 || !object().activeInHierarchy())
        return;
    // A lost bike is looked up again; until then the last distance counts.
    if (Object* bike = mopo.peek())
        distancee = glm::distance(transform().position(), bike->transform().position());
    else
        call(world::names::kFindParts);
    // The distance begins at 0, so a car that has not measured yet counts as near; at exactly 150
    // the animation stops.
    isgoing = distancee < kNear ? 1 : 0;
    animator->setEnabled(isgoing == 1);
}

void animcar::findparts() {
    startRoutine(findBike());
}

void animcar::findparts2() {
    startRoutine(findBikeAgain());
}

Routine animcar::findBike() {
    co_await wait(kFindDelay);
    mopo = world().find(world::names::kBike);
}

Routine animcar::findBikeAgain() {
    // The animator itself is not touched here: it keeps its state until the next check.
    ready2 = 0;
    isgoing = 0;
    co_await wait(kRefindDelay);
    mopo = world().find(world::names::kBike);
    ready2 = 1;
}

} // namespace ks
