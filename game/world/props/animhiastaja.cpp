/*
 * Sets the playback speed of one named clip on the object's Animation component, at start.
 */
#include "game/world/props/animhiastaja.h"

#include "engine/anim/animation.h"
#include "engine/core/world.h"

namespace ks {

void animhiastaja::describe(Describe<animhiastaja>& d) {
    d.name("animhiastaja");
}

void animhiastaja::start() {
    object().requireComponent<Animation>().setSpeed(kClip, kSpeed);
}

} // namespace ks
