#pragma once
// A physics car that drives along its own backward axis and is put back 100 to 109 units ahead of
// the bike whenever the bike leaves it more than 100 units behind.
#include "game/world/traffic/traffic_car.h"

namespace ks {

class rata4auto : public TrafficCar {
public:
    KS_COMPONENT(rata4auto)

    float maxspeed = 14.0f;

    /// Its push along its own backward axis.
    static constexpr Vec3 kPush{0.0f, 0.0f, -4.5f};
    /// Left this far behind the bike in x it is put ahead again, units.
    static constexpr float kBehind = 100.0f;
    /// It reappears a whole number of units from kAheadMin to kAheadMax ahead of the bike.
    static constexpr int kAheadMin = 100;
    static constexpr int kAheadMax = 109;

    void start() override;
    void fixedUpdate() override;
    void Updateposition() override;
};

} // namespace ks
