#pragma once
// A car that slides along the road at a fixed speed, says "lahellanyt" to the bike when it is near,
// and jumps 350 units ahead of the bike once the bike has passed it.
#include "engine/core/component.h"

namespace ks {

class car : public Component {
public:
    KS_COMPONENT(car)

    Handle<Object> mopo;
    int ready = 0;
    int sent = 0;
    float distancetomopo = 0.0f;

    /// Seconds after start before the bike is looked up.
    static constexpr float kFindDelay = 1.0f;
    /// Nearer than this the near message goes to the bike, units.
    static constexpr float kNear = 5.0f;
    /// A bike this far past the car in x sends it ahead, units.
    static constexpr float kPassed = 20.0f;
    /// How far ahead of the bike it reappears, units.
    static constexpr float kAhead = 350.0f;
    /// Its speed along its own right axis, units per second.
    static constexpr float kSpeed = 25.0f;

    void start() override;
    void update() override;

    /// Starts the deferred look-up of the bike.
    void findparts();

private:
    Routine findBike();
    void sayNear(Object& bike);
    void jumpAhead(Object& bike);
    void drive();
};

} // namespace ks
