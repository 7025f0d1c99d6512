#pragma once
// The police car: it waits on the road network, and when a fast or wheeling bike comes near it
// switches its siren on and drives after the bike on the nav mesh; close enough, the rider falls.
#include "engine/core/component.h"

namespace ks {

class NavMeshAgent;
class AudioSource;

class policecar : public Component {
public:
    KS_COMPONENT(policecar)

    Handle<NavMeshAgent> agent;
    Handle<Object> kohde;
    float volumevoima2 = 0.0f;
    float distance = 0.0f;
    int isgoing = 0;
    int ready2 = 1;

    /// Its home point on the nav mesh, world units.
    static constexpr Vec3 kHome{873.0f, 2.0f, 99.0f};
    /// Nearer than this a fast or wheeling bike is chased; at this distance a chase is lost, units.
    static constexpr float kReach = 150.0f;
    /// Above these a bike near enough is chased: shown speed (km/h) and wheelie angle (degrees).
    static constexpr float kChaseSpeed = 70.0f;
    static constexpr float kChaseWheelie = 10.0f;
    /// Nearer than this the rider falls, units.
    static constexpr float kCatch = 2.0f;
    /// The siren is heard within this distance; its volume grows by kVolumePerUnit a unit nearer.
    static constexpr float kHeard = 50.0f;
    static constexpr float kVolumePerUnit = 0.01f;
    static constexpr float kLoudest = 0.5f;
    /// Seconds before the bike is looked up, and the pauses of the two routines nothing starts.
    static constexpr float kFindDelay = 1.0f;
    static constexpr float kRestDelay = 3.0f;
    /// When the chase check first runs and how often after that, seconds.
    static constexpr float kCheckFirst = 2.0f;
    static constexpr float kCheckEvery = 3.0f;

    void start() override;
    void fixedUpdate() override;
    void update() override;

    /// The decision to chase, every 3 s.
    void checkifgo();
    /// Starts the deferred look-up of the bike and the move to the home point.
    void findparts();
    /// Stops the checks, and after 3 s looks the bike up, goes home and checks again.
    void findparts2();
    /// After 1 s looks the bike up and goes home.
    void warrppii();

private:
    Routine findBike();
    Routine restThenFind();
    Routine warpHome();
    void goHome();
    bool bikeIsWild(Object& bike) const;
    void startChase();
    void follow(Object& bike);
    void catchRider();
    void sirenVolume();
    void loseChase();
    AudioSource* siren() const;
};

} // namespace ks
