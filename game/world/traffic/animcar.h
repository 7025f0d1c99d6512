#pragma once
// A car that follows its animation; the animation runs only while the bike is within 150 units and
// stands frozen otherwise, its wheels turning all the while.
#include "engine/core/component.h"

namespace ks {

class Animator;

class animcar : public Component {
public:
    KS_COMPONENT(animcar)

    Handle<Object> mopo;
    Handle<Animator> animator;
    float animationstartposition = 0.0f;
    int isgoing = 0;
    float distancee = 0.0f;
    int ready2 = 1;

    /// Seconds after a look-up starts before the bike is stored.
    static constexpr float kFindDelay = 0.7f;
    /// The pause of the second look-up, seconds.
    static constexpr float kRefindDelay = 1.7f;
    /// When the distance check first runs and how often after that, seconds.
    static constexpr float kCheckFirst = 2.0f;
    static constexpr float kCheckEvery = 3.0f;
    /// Within this distance of the bike the animation runs, units.
    static constexpr float kNear = 150.0f;

    void start() override;
    void fixedUpdate() override;

    /// The distance check.
    void checkifgo();
    /// Starts the deferred look-up of the bike.
    void findparts();
    /// Pauses the checks, and looks the bike up again 1.7 s later.
    void findparts2();

private:
    Routine findBike();
    Routine findBikeAgain();
};

} // namespace ks
