#pragma once
// The simple police: a body that, whenever the rider is within 100 units, turns toward the rider
// and pushes itself forward; within 3 units the rider falls.
#include "engine/core/component.h"

namespace ks {

class Rigidbody;

class tyhmapoliisi : public Component {
public:
    KS_COMPONENT(tyhmapoliisi)

    int ready = 0;
    Handle<Object> mopo;
    float distancee = 0.0f;

    /// Seconds before the rider's helmet is looked up.
    static constexpr float kFindDelay = 1.0f;
    /// Nearer than this the rider falls; nearer than kReach it pursues, units.
    static constexpr float kCatch = 3.0f;
    static constexpr float kReach = 100.0f;
    /// How fast it turns toward the rider: this times the step time is the turn's fraction.
    static constexpr float kTurnRate = 5.0f;
    /// Its push along its own forward axis.
    static constexpr float kPush = 500.0f;

    void start() override;
    void fixedUpdate() override;

    /// Starts the deferred look-up of the rider's helmet.
    void findparts();

private:
    Routine findHelmet();
    void pursue(Vec3 helmet);
};

} // namespace ks
