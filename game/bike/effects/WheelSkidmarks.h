#pragma once
// A wheel collider's skid-mark emitter: while the bike's rear wheel spins it lays a strip of marks
// on the scene's skid-mark manager.
#include "engine/core/component.h"

namespace ks {

class Skidmarks;
class WheelCollider;

class WheelSkidmarks : public Component {
public:
    KS_COMPONENT(WheelSkidmarks)

    /// The only wheel collider object that lays marks.
    static constexpr const char* kRearWheel = "WheelBackWheelCollider";
    /// How far ahead of the contact a mark lands, in frame times of the bike's velocity.
    static constexpr float kLead = 2.0f;
    /// Mark strength per radian of sideways slip.
    static constexpr float kSlipStrength = 0.5f;

    void start() override;
    void fixedUpdate() override;
    void onDisable() override;

private:
    bool spinning() const;
    void layMark(const WheelCollider& wheel);
    Vec3 bodyVelocity() const;

    Handle<Object> body_;
    Handle<Skidmarks> manager_;
    int lastMark_ = -1;
};

} // namespace ks
