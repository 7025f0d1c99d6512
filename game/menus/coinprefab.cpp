#include "game/menus/coinprefab.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace ks {

void coinprefab::describe(Describe<coinprefab>& d) {
    d.name("coinprefab").field("mytime", &coinprefab::mytime).field("maxtime", &coinprefab::maxtime);
    d.field("move", &coinprefab::move);
}

void coinprefab::fixedUpdate() {
    age();
    slide();
}

void coinprefab::age() {
    mytime += 1.0f;
    if (mytime > maxtime)
        world().destroy(object());
}

// Along its own x, turned by the pop-up's rotation but not scaled.
void coinprefab::slide() {
    if (move == 1)
        transform().translate(Vec3(kSlide, 0.0f, 0.0f), Space::Self);
}

} // namespace ks
