#pragma once
// A small ride world for the traffic, police and prop tests: a hand-moved bike "mopo" whose
// BikeControl readings (speed, wheelie) the test sets, a rider "Player" whose crash entry only counts,
// "Canvas", and the sound board's record sound, which only counts. Physics (3D and 2D) and navigation run for
// real.
#include <functional>
#include <memory>

#include "engine/core/world.h"
#include "engine/nav/nav_mesh_world.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics2d/physics2d_world.h"
#include "tests/support/fall_counter.h"

namespace ks::test {

/// Stands in for the sound board: counts the record sounds, takes the near message of the cars.
class SoundCounter : public Component {
public:
    KS_COMPONENT(SoundCounter)
    int records = 0;
    void soitaennatys() { ++records; }
};

/// Stands in for the bike's drive model: the shown speed and wheelie angle the test sets.
class BikeReadings : public Component {
public:
    KS_COMPONENT(BikeReadings)
    float speed = 0.0f;
    float Wheelie = 0.0f;
};

/// Counts the cars' near messages on the bike.
class NearCounter : public Component {
public:
    KS_COMPONENT(NearCounter)
    int nears = 0;
    void lahellanyt() { ++nears; }
};

inline void SoundCounter::describe(Describe<SoundCounter>& d) {
    d.name("sound1").method("soitaennatys", &SoundCounter::soitaennatys);
}
inline void BikeReadings::describe(Describe<BikeReadings>& d) {
    d.name("BikeControl").field("speed", &BikeReadings::speed).field("Wheelie", &BikeReadings::Wheelie);
}
inline void NearCounter::describe(Describe<NearCounter>& d) {
    d.name("NearCounter").method("lahellanyt", &NearCounter::lahellanyt);
}

struct WorldFixture {
    World world;
    PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());
    Physics2DWorld& physics2d = world.addSystem(std::make_unique<Physics2DWorld>());
    NavMeshWorld& nav = world.addSystem(std::make_unique<NavMeshWorld>());
    Object* bike = nullptr;
    BikeReadings* drive = nullptr;
    FallCounter* rider = nullptr;
    SoundCounter* board = nullptr;
    NearCounter* near = nullptr;

    WorldFixture() = default;
    /// Builds the scene at once (see load).
    explicit WorldFixture(std::function<void(World&)> build, Vec3 bikeAt = Vec3(0), bool withBike = true) {
        load(std::move(build), bikeAt, withBike);
    }

    /// Builds the scene: the bike at `bikeAt` (none without `withBike`), then what `build` adds. A test
    /// type derived from the fixture calls it from its own constructor, once its members exist.
    void load(std::function<void(World&)> build, Vec3 bikeAt = Vec3(0), bool withBike = true) {
        world.random().seed(7);
        world.registerScene(1, "world", [this, build, bikeAt, withBike](World& w) {
            w.create("Canvas");
            board = &w.create("sound1").addComponent<SoundCounter>();
            if (withBike)
                makeBike(bikeAt);
            Object& player = w.create("Player");
            rider = &player.addComponent<FallCounter>();
            build(w);
        });
        world.loadSceneNow(1);
    }

    /// A bike "mopo" (a fresh one after a respawn), moved only by the test.
    Object& makeBike(Vec3 at) {
        bike = &world.create("mopo");
        bike->transform().setPosition(at);
        bike->addComponent<Rigidbody>().isKinematic = true;
        drive = &bike->addComponent<BikeReadings>();
        near = &bike->addComponent<NearCounter>();
        return *bike;
    }

    Vec3 bikeAt() const { return bike->transform().position(); }
    void moveBike(Vec3 p) { bike->transform().setPosition(p); }
    /// Frames of 1/60 s for `seconds` of game time.
    void run(float seconds) { world.advance(seconds); }
    void frame() { world.frame(1.0f / 60.0f); }
};

} // namespace ks::test
