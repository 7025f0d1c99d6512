/*
 * Pursues the helmet with physics forces instead of a nav mesh. A delayed look-up stores the
 * helmet in mopo and sets ready; from then on each fixed step measures the distance, makes the
 * rider fall when close, and turns and pushes the body when within reach.
 */
#include "game/world/police/tyhmapoliisi.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/world/common/world_parts.h"
#include "game/world/names.h"

namespace ks {

void tyhmapoliisi::describe(Describe<tyhmapoliisi>& d) {
    d.name("tyhmapoliisi")
        .field("ready", &tyhmapoliisi::ready)
        .field("distancee", &tyhmapoliisi::distancee)
        .method("findparts", &tyhmapoliisi::findparts);
}

void tyhmapoliisi::start() {
    call(world::names::kFindParts);
}

void tyhmapoliisi::fixedUpdate() {
    // The helmet is looked up once: without it the police stands.
    Object* helmet = ready == 1 ? mopo.peek() : nullptr;
    if (!helmet)
        return;
    Vec3 at = helmet->transform().position();
    distancee = glm::distance(at, transform().position());
    if (distancee < kCatch)
        world::riderFalls(world()); // repeated while close; the fall acts once
    if (distancee < kReach)
        pursue(at);
}

void tyhmapoliisi::findparts() {
    startRoutine(findHelmet());
}

Routine tyhmapoliisi::findHelmet() {
    co_await wait(kFindDelay);
    mopo = world().find(world::names::kHelmet);
    if (!mopo)
        world::warnOnce(world(), "tyhmapoliisi:nohelmet", "the simple police found no 'helmet'; it stands");
    // Set even when no helmet was found; the empty handle then keeps fixedUpdate idle.
    ready = 1;
}

void tyhmapoliisi::pursue(Vec3 helmet) {
    Vec3 own = transform().position();
    // Aiming at its own height keeps the look direction level, however high the helmet is.
    Vec3 aim(helmet.x, own.y, helmet.z);
    Vec3 look = aim - own;
    // With the helmet straight above or below, the direction has no length and could not be
    // normalized.
    if (glm::length(look) > 1e-4f) {
        Quat facing = lookRotation(glm::normalize(look));
        // A step of 0.02 s turns it 0.02 * 5 = 0.1 of the remaining way.
        transform().setRotation(glm::slerp(transform().rotation(), facing, world().deltaTime() * kTurnRate));
    }
    object().requireComponent<Rigidbody>().addRelativeForce({0.0f, 0.0f, kPush});
}

} // namespace ks
