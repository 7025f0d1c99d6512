/*
 * Ties a 2D body to the physics world for as long as it is enabled: enabling adds it, disabling
 * removes it, and both do nothing when the world has no Physics2DWorld. Velocities set here are
 * only stored, for that class to read as a friend.
 */
#include "engine/physics2d/rigidbody2d.h"

#include "engine/core/world.h"
#include "engine/physics2d/physics2d_world.h"

namespace ks {

void Rigidbody2D::describe(Describe<Rigidbody2D>& d) {
    d.name("Rigidbody2D")
        .field("mass", &Rigidbody2D::mass)
        .field("gravityScale", &Rigidbody2D::gravityScale)
        .field("linearDrag", &Rigidbody2D::linearDrag)
        .field("angularDrag", &Rigidbody2D::angularDrag)
        .field("freezeRotation", &Rigidbody2D::freezeRotation)
        .method("setKinematic", &Rigidbody2D::setKinematic);
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    // Both velocity setters raise this one flag, so it does not tell which was set.
    velocitySet_ = true;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    velocitySet_ = true;
}

void Rigidbody2D::onEnable() {
    if (auto* physics = world().system<Physics2DWorld>())
        physics->add(*this);
}

void Rigidbody2D::onDisable() {
    if (auto* physics = world().system<Physics2DWorld>())
        physics->remove(*this);
}

} // namespace ks
