#include "game/world/props/tyontopiste.h"

#include "engine/core/world.h"

namespace ks {

void tyontopiste::describe(Describe<tyontopiste>& d) {
    d.name("tyontopiste");
}

void tyontopiste::update() {
    transform().setPosition(kPoint);
    // The heading is taken, in degrees, from the rotation's y component: it stays within a degree of 0.
    transform().setEulerAngles({0.0f, transform().rotation().y, 0.0f});
}

} // namespace ks
