/*
 * The saved "showed" carries the dismissal from one start to the next: clickme writes it, start
 * reads it, and without a 1 the panel keeps its scene position.
 */
#include "game/menus/move.h"

#include "engine/core/preferences.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void move::describe(Describe<move>& d) {
    d.name("move").field("showed", &move::showed).method("clickme", &move::clickme);
}

void move::start() {
    showed = world().prefs().getInt("showed");
    if (showed == 1)
        transform().setPosition(kAway);
}

void move::clickme() {
    transform().setPosition(kAway);
    showed = 1;
    world().prefs().setInt("showed", 1);
}

} // namespace ks
