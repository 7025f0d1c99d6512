// The physics cars of the traffic: car2 (top speed by bike, removed far away), rata4auto (put back
// ahead of the bike) and autoshow (no top speed); each on a frictionless floor with its wheels.
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/box_collider.h"
#include "game/world/traffic/autoshow.h"
#include "game/world/traffic/car2.h"
#include "game/world/traffic/rata4auto.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// A floating car body with four wheel children (child 0 its body), at `at`, carrying component T.
template <class T> T& addCar(World& w, Vec3 at, Vec3 euler = Vec3(0)) {
    Object& o = w.create("trafficcar");
    o.transform().setPosition(at);
    o.transform().setEulerAngles(euler);
    for (const char* part : {"body", "wheel", "wheel", "wheel", "wheel"})
        w.create(part, &o.transform());
    o.addComponent<BoxCollider>().size = Vec3(2, 1, 4);
    auto& body = o.addComponent<Rigidbody>();
    body.useGravity = false;
    body.constraints = FreezeRotation;
    return o.addComponent<T>();
}

template <class T> struct CarScene : WorldFixture {
    T* c = nullptr;
    explicit CarScene(int bikeIndex = 0, Vec3 carAt = {0, 5, 5}, Vec3 euler = Vec3(0)) {
        this->load([this, bikeIndex, carAt, euler](World& w) {
            w.prefs().setInt("mopo", bikeIndex);
            c = &addCar<T>(w, carAt, euler);
        });
    }
    Object& car() { return c->object(); }
    float speed() { return glm::length(car().template requireComponent<Rigidbody>().velocity()); }
};

} // namespace

TEST(Car2, TopSpeedGrowsBy2PerBikeIndexAndTheCarHoldsIt) {
    struct Case {
        int bike;
        float top;
    };
    // An index outside 0 to 17 counts as the first bike.
    for (Case k : {Case{0, 14.0f}, Case{5, 24.0f}, Case{17, 48.0f}, Case{40, 14.0f}, Case{-3, 14.0f}}) {
        CarScene<car2> s(k.bike);
        s.run(0.1f);
        EXPECT_FLOAT_EQ(s.c->maxspeed, k.top) << k.bike;
        // The bike rides beside it, or it would leave the bike 300 behind and remove itself.
        for (int second = 0; second < 40; ++second) {
            s.moveBike(s.car().transform().position());
            s.run(1.0f);
        }
        EXPECT_GE(s.speed(), k.top) << k.bike;
        EXPECT_LT(s.speed(), k.top + 0.1f) << k.bike << ": the push stops at the top speed";
        EXPECT_GT(s.car().transform().position().x, 100.0f) << "it drives along its own right axis";
    }
}

TEST(Car2, RemovesItselfOnlyBeyond300FromTheBike) {
    struct Case {
        float away;
        bool removed;
    };
    for (Case k : {Case{299.0f, false}, Case{300.0f, false}, Case{300.5f, true}}) {
        CarScene<car2> s;
        s.run(0.5f);
        // Hold the car still and put the bike at the distance.
        s.car().requireComponent<Rigidbody>().isKinematic = true;
        s.moveBike(s.car().transform().position() + Vec3(k.away, 0, 0));
        s.run(1.2f);
        EXPECT_EQ(s.world.find("trafficcar") == nullptr, k.removed) << k.away;
    }
}

TEST(Car2, FindsARespawnedBikeAtItsNextCheck) {
    CarScene<car2> s;
    s.run(0.5f);
    s.world.destroy(*s.bike);
    s.frame();
    s.run(1.0f); // the check sees no bike
    s.makeBike(Vec3(0));
    s.run(1.0f); // the next check misses it and looks again, 0.3 s later
    EXPECT_EQ(s.c->ready, 1);
    EXPECT_EQ(s.c->mopo.peek(), s.bike);
}

TEST(Rata4auto, ReappearsAWholeNumberFrom100To109AheadWhenLeftMoreThan100Behind) {
    // Facing -x, its backward axis is world +x: it drives along the course.
    CarScene<rata4auto> s(0, {0, 5, 5}, {0, -90, 0});
    s.run(5.0f);
    Rigidbody& body = s.car().requireComponent<Rigidbody>();
    EXPECT_GT(body.velocity().x, 10.0f);
    EXPECT_LT(s.speed(), 14.1f);
    float carX = s.car().transform().position().x;
    s.moveBike({carX + 99.5f, 0, 0}); // not yet 100 behind: it stays
    s.run(1.0f);
    EXPECT_LT(s.car().transform().position().x, carX + 50.0f);
    std::set<int> offsets;
    for (int i = 0; i < 12; ++i) {
        Vec3 now = s.car().transform().position();
        float bikeX = now.x + 150.0f;
        s.moveBike({bikeX, 0, 0});
        float v = body.velocity().x;
        s.run(1.0f);
        Vec3 moved = s.car().transform().position();
        float ahead = moved.x - bikeX;
        EXPECT_GE(ahead, 100.0f);
        EXPECT_LT(ahead, 110.0f + 16.0f) << "100 to 109 ahead, and a second of driving";
        EXPECT_FLOAT_EQ(moved.y, now.y);
        EXPECT_NEAR(body.velocity().x, v, 1.0f) << "it keeps its speed";
        offsets.insert(static_cast<int>(ahead));
    }
    EXPECT_GT(offsets.size(), 2u) << "the place ahead is drawn";
}

TEST(Autoshow, PushesWithoutATopSpeedAndTurnsItsWheels) {
    CarScene<autoshow> s(0, {0, 5, 5}, {0, 180, 0});
    Transform& wheel = s.car().transform().child(1);
    Quat before = wheel.localRotation();
    s.run(10.0f);
    EXPECT_GT(s.speed(), 40.0f) << "4.5 a second, nothing caps it";
    EXPECT_GT(s.car().transform().position().z, 100.0f) << "backward of a car facing -z is +z";
    EXPECT_NE(wheel.localRotation(), before);
    EXPECT_EQ(s.car().transform().child(2).localRotation(), Quat(1, 0, 0, 0)) << "only wheels 1 and 3 turn";
}
