/*
 * Plays the police car's whole round of waiting, chasing and catching on a flat yard, with a bike
 * that moves only when a test moves it. A typical test lets 1.5 s pass, so that the car is home
 * but has not yet made its first check at 2 s, then places the bike with bikeNear and runs on past
 * the check. Results are read from the car's own state, its agent, its siren and the rider's fall
 * counter. Timing is therefore part of each set-up: a bike placed too late would miss the check it
 * is meant for.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/synth.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "game/world/police/policecar.h"
#include "tests/support/log_capture.h"
#include "tests/world/fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

/// The police car waiting on a yard of road around its home (873, 2, 99): 600 to 1150 along x, -20
/// to 120 across; its model's children 1 to 4 are wheels; a looping siren.
struct PoliceScene : WorldFixture {
    // These point into objects the world owns. They are filled while load builds the scene.
    policecar* police = nullptr;
    NavMeshAgent* agent = nullptr;
    AudioSource* siren = nullptr;

    // The scene is built from this body and not through the base's building constructor: the base
    // runs first, and the null initialisers above would then wipe the pointers the build had just
    // set.
    explicit PoliceScene(Vec3 bikeAt = {0, 0.5f, 0}, bool withBike = true) {
        world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice()));
        load(
            [this](World& w) {
                auto& road = w.create("road").addComponent<NavMeshSurface>();
                // Given as centre and size: 875 plus and minus 275 is 600 to 1150, and 50 plus and
                // minus 70 is -20 to 120, so home lies inside.
                road.addRectangle({875.0f, 0.0f, 50.0f}, {550.0f, 140.0f});
                Object& car = w.create("policecar");
                // The origin is outside the yard, so a car later found at 873 can only have been
                // sent there.
                car.transform().setPosition({0, 0, 0});
                Object& model = w.create("model", &car.transform());
                for (const char* part : {"body", "wheel", "wheel", "wheel", "wheel"})
                    w.create(part, &model.transform());
                agent = &car.addComponent<NavMeshAgent>();
                agent->speed = 40.0f;
                agent->acceleration = 160.0f;
                agent->angularSpeed = 720.0f;
                siren = &car.addComponent<AudioSource>();
                siren->setClip(synth::beep("siren", {.seconds = 1.0f}));
                // The clip lasts 1 s. Without the loop it would run out by itself, and isPlaying
                // could not tell that from the police stopping it.
                siren->setLoop(true);
                police = &car.addComponent<policecar>();
            },
            bikeAt, withBike);
    }
    Vec3 carAt() const { return police->transform().position(); }
    /// Puts the bike `d` units from the car along x, riding at `speed` with `wheelie` degrees.
    void bikeNear(float d, float speed, float wheelie = 0.0f) {
        // The offset is signed and has no height, so -60 puts the bike 60 units away on the
        // lower-x side.
        moveBike(carAt() + Vec3(d, 0, 0));
        drive->speed = speed;
        drive->Wheelie = wheelie;
    }
};

} // namespace

TEST(Policecar, GoesHomeAfter1sAndKnowsTheBikeByItsFirstCheck) {
    PoliceScene s;
    s.run(1.1f);
    EXPECT_NEAR(s.carAt().x, 873.0f, 0.5f);
    EXPECT_NEAR(s.carAt().z, 99.0f, 0.5f);
    EXPECT_EQ(s.police->kohde.peek(), s.bike);
}

TEST(Policecar, ChasesOnlyANearBikeFasterThan70OrWheelingMoreThan10) {
    struct Case {
        float distance;
        float speed;
        float wheelie;
        int chased;
    };
    // The pairs sit on either side of each limit, and the limits themselves do not count: 150 is
    // too far and 149.9 near enough, 70 is slow enough and 70.1 too fast, a wheelie of 10 passes
    // and 10.1 does not. The last case is very close but slow and level, so nearness alone starts
    // nothing.
    for (Case k : {Case{150.0f, 90.0f, 0.0f, 0}, Case{149.9f, 70.1f, 0.0f, 1}, Case{100.0f, 70.0f, 10.0f, 0},
                   Case{100.0f, 20.0f, 10.1f, 1}, Case{10.0f, 5.0f, 0.0f, 0}}) {
        PoliceScene s;
        s.run(1.5f);
        s.bikeNear(k.distance, k.speed, k.wheelie);
        s.run(0.55f); // the first check, 2 s after start
        EXPECT_EQ(s.police->isgoing, k.chased) << k.distance << " " << k.speed << " " << k.wheelie;
        EXPECT_EQ(s.siren->isPlaying(), k.chased == 1);
        EXPECT_EQ(s.agent->enabled(), k.distance < 150.0f) << "far away its agent is switched off";
    }
}

TEST(Policecar, AChaseGoesOnWhenTheBikeSlowsAndCatchesUnder2) {
    PoliceScene s;
    s.run(1.5f);
    s.bikeNear(-60.0f, 80.0f);
    s.run(0.55f);
    ASSERT_EQ(s.police->isgoing, 1);
    // Well under the 70 that started the chase, which shows that speed matters for starting it and
    // not for keeping it up.
    s.drive->speed = 20.0f;
    // A standing bike on the road: the car drives to it along the mesh.
    for (int i = 0; i < 600 && s.rider->falls == 0; ++i)
        s.frame();
    EXPECT_EQ(s.rider->falls, 1) << "caught";
    EXPECT_EQ(s.police->isgoing, 0);
    EXPECT_TRUE(s.agent->isStopped);
    EXPECT_LT(s.police->distance, 2.0f);
    EXPECT_TRUE(s.siren->isPlaying()) << "the siren goes on after the catch";
    EXPECT_NEAR(s.police->volumevoima2, (50.0f - s.police->distance) * 0.01f, 1e-4f);
}

TEST(Policecar, At2UnitsItDoesNotCatch) {
    PoliceScene s;
    s.run(1.5f);
    s.agent->speed = 0.0f; // it stands: the distance stays as set
    // The order matters because the falls add up in one scene: 2.0 must leave the count at 0
    // before 1.99 raises it to 1. Setting isgoing by hand tests the catch without waiting for a
    // check.
    for (float d : {2.0f, 1.99f}) {
        s.bikeNear(d, 80.0f);
        s.police->isgoing = 1;
        s.frame();
        EXPECT_EQ(s.rider->falls, d < 2.0f ? 1 : 0) << d;
    }
}

TEST(Policecar, TheSirenIsSilentBeyond50AndStopsAt150) {
    PoliceScene s;
    s.run(1.5f);
    s.agent->speed = 0.0f;
    s.bikeNear(120.0f, 90.0f);
    s.run(0.55f);
    ASSERT_EQ(s.police->isgoing, 1);
    // By the same formula as at the catch, 120 units give (50 - 120) * 0.01 = -0.7, which the
    // source plays as 0, and 30 units give 0.2.
    EXPECT_LE(s.police->volumevoima2, 0.0f);
    EXPECT_FLOAT_EQ(s.siren->volume(), 0.0f);
    s.bikeNear(30.0f, 90.0f);
    s.frame();
    EXPECT_NEAR(s.siren->volume(), 0.2f, 1e-4f);
    // A single frame is enough here: the end of a chase does not wait for the next check.
    s.bikeNear(150.0f, 90.0f);
    s.frame();
    EXPECT_EQ(s.police->isgoing, 0);
    EXPECT_FALSE(s.siren->isPlaying());
}

TEST(Policecar, ABikeOffTheMeshOrNoBikeAtAllWarnsAndBreaksNothing) {
    {
        PoliceScene s;
        s.run(1.5f);
        LogCapture log;
        s.bikeNear(40.0f, 90.0f);
        // The bike is now 40 along and 50 up, about 64 units away, so it is still near enough to
        // be chased although no path leads to it.
        s.moveBike(s.bikeAt() + Vec3(0, 50, 0)); // high above the road: off the mesh
        s.run(3.0f);
        EXPECT_EQ(s.police->isgoing, 1);
        EXPECT_TRUE(log.errors().empty());
        EXPECT_EQ(log.count("off the nav mesh"), 1) << "said once";
    }
    {
        PoliceScene s({}, false);
        LogCapture log;
        s.run(6.0f);
        EXPECT_EQ(s.police->isgoing, 0);
        EXPECT_TRUE(log.errors().empty());
        EXPECT_EQ(log.count("found no bike"), 1);
        // The bike must be made before its speed is set, since drive is null until makeBike fills
        // it.
        s.makeBike(s.carAt() + Vec3(20, 0, 0));
        s.drive->speed = 90.0f;
        s.run(3.0f);
        EXPECT_EQ(s.police->kohde.peek(), s.bike) << "a bike that comes later is found at a check";
        EXPECT_EQ(s.rider->falls, 1) << "and chased";
    }
}

TEST(Policecar, TheUnstartedRoutinesPauseTheChecksAndSendTheCarHome) {
    PoliceScene s;
    s.run(1.5f);
    // 700 is on the mesh but 173 units from home, so the return shows clearly.
    s.agent->warp({700, 0, 0});
    s.police->findparts2();
    EXPECT_EQ(s.police->ready2, 0);
    s.bikeNear(20.0f, 90.0f);
    // The pause lasts 3 s: at 2.9 s a bike that would otherwise be chased is still ignored, and at
    // 3.1 s the checks are on again and the car is back home.
    s.run(2.9f);
    EXPECT_EQ(s.police->isgoing, 0) << "no check while paused";
    s.run(0.2f);
    EXPECT_EQ(s.police->ready2, 1);
    EXPECT_NEAR(s.carAt().x, 873.0f, 0.5f);
    s.agent->warp({700, 0, 0});
    s.police->warrppii();
    s.run(1.1f);
    EXPECT_NEAR(s.carAt().x, 873.0f, 0.5f);
}
