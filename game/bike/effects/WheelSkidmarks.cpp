#include "game/bike/effects/WheelSkidmarks.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/effects/Skidmarks.h"

namespace ks {

void WheelSkidmarks::describe(Describe<WheelSkidmarks>& d) {
    d.name("WheelSkidmarks");
}

void WheelSkidmarks::start() {
    body_ = &transform().root().object();
    manager_ = world().findOfType<Skidmarks>();
    if (!manager_)
        log::warn("No skidmarks object found. Skidmarks will not be drawn");
}

// A step without spin or ground contact ends the strip, so the next mark starts a new one.
void WheelSkidmarks::fixedUpdate() {
    const WheelCollider* wheel = object().getComponent<WheelCollider>();
    if (manager_ && wheel && object().name() == kRearWheel && spinning())
        layMark(*wheel);
    else
        lastMark_ = Skidmarks::kNoMark;
}

// Switched off by the wheel work when the wheel leaves the ground: the next mark starts a new strip
// rather than one stretched across the gap.
void WheelSkidmarks::onDisable() {
    lastMark_ = Skidmarks::kNoMark;
}

// The wheel spin flag `suttaa` of the bike controller on the wheel collider's parent.
bool WheelSkidmarks::spinning() const {
    Transform* bike = transform().parent();
    const BikeControl* control = bike ? bike->object().getComponent<BikeControl>() : nullptr;
    return control && control->suttaa == 1;
}

void WheelSkidmarks::layMark(const WheelCollider& wheel) {
    WheelHit hit;
    if (!wheel.getGroundHit(hit)) {
        lastMark_ = Skidmarks::kNoMark;
        return;
    }
    Vec3 at = hit.point + kLead * bodyVelocity() * world().deltaTime();
    float strength = kSlipStrength * std::fabs(hit.sidewaysSlip);
    lastMark_ = manager_->addSkidMark(at, hit.normal, strength, lastMark_);
}

Vec3 WheelSkidmarks::bodyVelocity() const {
    const Rigidbody* rigidbody = body_ ? body_->getComponent<Rigidbody>() : nullptr;
    return rigidbody ? rigidbody->velocity() : Vec3(0, 0, 0);
}

} // namespace ks
