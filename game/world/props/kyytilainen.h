#pragma once
// The passenger of the two-dimensional bike: at its first collision it comes off the bike, falls
// heavier to the ground and is gone about 2 s later.
#include "engine/core/component.h"

namespace ks {

class kyytilainen : public Component {
public:
    KS_COMPONENT(kyytilainen)

    int kerran = 0;
    /// Fixed steps since the first collision.
    float mytime = 0.0f;

    /// After this many steps of being loose it is removed (on the step after).
    static constexpr float kLifeSteps = 100.0f;
    /// What the loose passenger and the rear wheel weigh, and the passenger's gravity.
    static constexpr float kLooseMass = 3.0f;
    static constexpr float kLooseGravity = 3.0f;

    void fixedUpdate() override;
    void onCollisionEnter2D(const Collision2D& collision) override;

private:
    void cry();
    void unhook();
    void weigh();
    void lieOnGround();
};

} // namespace ks
