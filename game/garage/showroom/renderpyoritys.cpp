#include "game/garage/showroom/renderpyoritys.h"

#include "engine/core/world.h"

namespace ks {

void renderpyoritys::describe(Describe<renderpyoritys>& d) {
    d.name("renderpyoritys").field("pyorii", &renderpyoritys::pyorii);
}

// A fixed turn per frame, not per second.
void renderpyoritys::update() {
    if (pyorii == 1)
        transform().rotate(Vec3(0, 0.5f, 0));
}

} // namespace ks
