/*
 * Adds the joint to the physics world when it is enabled, takes it out when disabled, and
 * registers two settings by name. Without a Physics2DWorld system both hooks do nothing and
 * linked() is false.
 */
#include "engine/physics2d/joint2d.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d_world.h"

namespace ks {

void Joint2D::describe(Describe<Joint2D>& d) {
    d.name("Joint2D")
        .field("enableCollision", &Joint2D::enableCollision)
        .field("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor);
}

bool Joint2D::linked() const {
    auto* physics = world().system<Physics2DWorld>();
    return physics && physics->linked(*this);
}

void Joint2D::onEnable() {
    if (auto* physics = world().system<Physics2DWorld>())
        physics->add(*this);
}

void Joint2D::onDisable() {
    if (auto* physics = world().system<Physics2DWorld>())
        physics->remove(*this);
}

} // namespace ks
