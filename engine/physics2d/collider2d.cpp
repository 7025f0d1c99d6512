/*
 * Ties a collider's enabled life to the 2D physics world: enabling adds it and disabling removes
 * it. The body lookup asks that same world, and without one it gives null while the other two do
 * nothing.
 */
#include "engine/physics2d/collider2d.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d_world.h"

namespace ks {

void Collider2D::describe(Describe<Collider2D>& d) {
    d.name("Collider2D")
        .field("isTrigger", &Collider2D::isTrigger)
        .field("friction", &Collider2D::friction)
        .field("bounciness", &Collider2D::bounciness);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (auto* physics = world().system<Physics2DWorld>())
        return physics->bodyOf(*this);
    return nullptr;
}

void Collider2D::onEnable() {
    if (auto* physics = world().system<Physics2DWorld>())
        physics->add(*this);
}

void Collider2D::onDisable() {
    if (auto* physics = world().system<Physics2DWorld>())
        physics->remove(*this);
}

} // namespace ks
