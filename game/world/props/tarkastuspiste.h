#pragma once
// The endless road's marker on a road segment: once the bike is 750 units past it, the segment jumps
// 1199 units ahead, and a new road car may appear 200 units ahead of the bike.
#include <string>

#include "engine/core/component.h"

namespace ks {

class tarkastuspiste : public Component {
public:
    KS_COMPONENT(tarkastuspiste)

    Handle<Object> mopo;
    int ready = 0;
    /// The car template put on the road (a scene value).
    std::string endlessauto;

    /// Seconds after start before the bike is looked up.
    static constexpr float kFindDelay = 1.0f;
    /// A marker this far behind the bike in x moves its segment, units.
    static constexpr float kBehind = 750.0f;
    /// How far a segment jumps: the length of the whole road, units.
    static constexpr float kLoop = 1199.0f;
    /// Where the new car appears, from the bike.
    static constexpr Vec3 kCarAhead{200.0f, 2.4f, 5.0f};

    void start() override;
    void update() override;

    /// Starts the deferred look-up of the bike.
    void findparts();

private:
    Routine findBike();
    bool moveSegment(const Object& bike);
    void placeCar(const Object& bike);
};

} // namespace ks
