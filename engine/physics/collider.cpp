/*
 * Colliders join the physics world when enabled and leave it when disabled. Where the world has no
 * physics system, both hooks do nothing and the collider reports no rigid body.
 */
#include "engine/physics/collider.h"

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace ks {

Rigidbody* Collider::attachedRigidbody() const {
    PhysicsWorld* physics = PhysicsWorld::of(world());
    return physics ? physics->bodyAbove(*this) : nullptr;
}

void Collider::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world()))
        physics->attach(*this);
}

void Collider::onDisable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(world()))
        physics->detach(*this);
}

const std::string& Collision::tag() const {
    return collider->object().tag();
}

} // namespace ks
