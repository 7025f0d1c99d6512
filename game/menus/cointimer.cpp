#include "game/menus/cointimer.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void cointimer::describe(Describe<cointimer>& d) {
    d.name("cointimer").field("playing", &cointimer::playing).field("timer", &cointimer::timer);
    d.method("startt", &cointimer::startt);
}

void cointimer::fixedUpdate() {
    if (playing != 1)
        return;
    timer += 1.0f;
    if (timer > kLength)
        stop();
}

void cointimer::startt() {
    playing = 1;
    timer = 0.0f;
}

// The count is cleared first and the own effect switched off before the look-up, so the shower ends
// whatever the look-up finds.
void cointimer::stop() {
    playing = 0;
    timer = 0.0f;
    transform().child(0).object().setActive(false);
    world().require("iapcamera2").transform().child(0).object().setActive(false);
}

} // namespace ks
