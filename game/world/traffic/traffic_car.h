#pragma once
// What the physics cars of the traffic share: their rigid body, the deferred look-up of the bike
// (again whenever it is lost) and the push along their own axes below a top speed.
#include "engine/core/component.h"

namespace ks {

class Rigidbody;

class TrafficCar : public Component {
public:
    Handle<Object> mopo;
    int ready = 0;
    Handle<Rigidbody> mybody;

    /// Seconds after a look-up starts before the bike is stored.
    static constexpr float kFindDelay = 0.3f;
    /// When the position check first runs and how often after that, seconds.
    static constexpr float kCheckFirst = 1.0f;
    static constexpr float kCheckEvery = 1.0f;

    /// Starts the deferred look-up of the bike.
    void findparts();
    /// The position check, every second.
    virtual void Updateposition() = 0;

protected:
    /// Takes the rigid body, looks the bike up and starts the position checks.
    void startCar();
    /// Adds `force` in the car's own axes while its speed is below `topSpeed`.
    void push(Vec3 force, float topSpeed);

private:
    Routine findBike();
};

} // namespace ks
