#pragma once
// A physics car whose top speed grows with the bike ridden; it removes itself once it is far from
// the bike.
#include "game/world/traffic/traffic_car.h"

namespace ks {

class car2 : public TrafficCar {
public:
    KS_COMPONENT(car2)

    int mopolevel = 0;
    float maxspeed = 14.0f;

    /// Top speed added per bike index.
    static constexpr float kSpeedPerBike = 2.0f;
    /// Its push along its own right axis.
    static constexpr Vec3 kPush{2.5f, 0.0f, 0.0f};
    /// Farther than this from the bike it removes itself, units.
    static constexpr float kTooFar = 300.0f;

    void start() override;
    void fixedUpdate() override;
    void Updateposition() override;
};

} // namespace ks
