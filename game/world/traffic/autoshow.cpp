/*
 * Pushes a rigid body with a constant force and turns two wheels, in fixed steps. The body must
 * have been stored by start first.
 */
#include "game/world/traffic/autoshow.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/world/common/world_parts.h"

namespace ks {

void autoshow::describe(Describe<autoshow>& d) {
    d.name("autoshow");
}

void autoshow::start() {
    body_ = object().getComponent<Rigidbody>();
}

void autoshow::fixedUpdate() {
    body_->addRelativeForce(kPush);
    world::turnWheels(transform(), {1, 3}, {-10.0f, 0.0f, 0.0f});
}

} // namespace ks
