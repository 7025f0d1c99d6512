#include "game/modes/timeattack/checkpoints.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/modes/names.h"
#include "game/modes/timeattack/timeattack.h"

namespace ks {

void checkpoints::describe(Describe<checkpoints>& d) {
    d.name("checkpoints").field("isgoal", &checkpoints::isgoal).method("hitnow", &checkpoints::hitnow);
}

void checkpoints::onTriggerEnter(Collider& other) {
    // Only the player's bike passes a gate: its hull is the one collider of "mopo".
    Rigidbody* body = other.attachedRigidbody();
    if (body && body->object().name() == modes::names::kBike)
        hitnow();
}

void checkpoints::hitnow() {
    timeattack& clock = world().require(modes::names::kMapwood).requireComponent<timeattack>();
    if (isgoal != 0)
        clock.startrace();
    else
        clock.checkpointnow();
}

} // namespace ks
