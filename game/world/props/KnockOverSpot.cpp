/*
 * Swaps the object for its ragdoll at the same position and rotation, then calls the sound board
 * method named in cry.
 */
#include "game/world/props/KnockOverSpot.h"

#include "engine/core/world.h"
#include "game/world/names.h"

namespace ks {

void KnockOverSpot::describe(Describe<KnockOverSpot>& d) {
    d.name("KnockOverSpot")
        .templateName("ragdoll", &KnockOverSpot::ragdoll)
        .field("cry", &KnockOverSpot::cry)
        .field("knocked", &KnockOverSpot::knocked)
        .method("knockover", &KnockOverSpot::knockover);
}

void KnockOverSpot::knockover() {
    if (knocked == 1)
        return;
    // Marked before the swap, so a further contact brings no second ragdoll or cry.
    knocked = 1;
    world().destroy(object());
    world().instantiate(ragdoll, transform().position(), transform().rotation());
    if (!cry.empty())
        world()
            .require(world::names::kSoundBoard)
            .requireComponentNamed(world::names::kSoundBoardClass)
            .call(cry);
}

} // namespace ks
