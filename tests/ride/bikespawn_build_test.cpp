// The bike spawner's build at the ride start, the respawn, the free ride's road and the loading icon,
// on a scene with just the objects the spawner touches.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "spawn_fixture.h"

namespace ks {
namespace {

using test::SpawnScene;

TEST(BikeModelTable, NamesEveryModelAndTheSlowFaces) {
    const char* names[] = {
        "mopo1manki",     "mopo2isorengasmopo", "mopo3kevari1",      "mopo4cbr",
        "mopo5atv1",      "mopo6cross",         "mopo7fighter",      "mopo8streetbike750cc",
        "mopo9atv2",      "mopo10harley",       "mopo11r1",          "mopo12bking",
        "mopo13k8",       "mopo14busa",         "mopo15turbinebike", "mopo16h2",
        "mopo17dragbike", "mopo18dragbike2"};
    // Indices count from 0 while the names count from 1, so 4 is mopo5atv1 and 9 is mopo10harley.
    const std::set<int> slow = {0, 1, 2, 4, 9};
    // names is indexed by the same i, so it needs an entry for every index below kBikeCount.
    for (int i = 0; i < kBikeCount; ++i) {
        auto m = bikeModelOf(i);
        ASSERT_TRUE(m) << i;
        EXPECT_EQ(m->resource, names[i]) << i;
        EXPECT_EQ(m->slowFace, slow.count(i) == 1) << i;
    }
    // -1 and 18 are the nearest values on either side of the valid range 0 to 17.
    for (int outside : {-1, 18, 1000})
        EXPECT_FALSE(bikeModelOf(outside)) << outside;
}

TEST(BikeSpawnStart, BuildsTheSavedModelAtTheSpawnPlaceWithItsFace) {
    for (int bike = 0; bike < kBikeCount; ++bike) {
        // A new scene for each bike, so the counts and the call log start from nothing.
        SpawnScene s;
        s.world.prefs().setInt("mopo", bike);
        s.start();
        std::string resource(kBikeModelTable[static_cast<size_t>(bike)].resource);
        Object& mopo = s.bike();
        // The built instance is called "mopo" whatever the model, so the child named after the
        // resource is what tells which one was built.
        ASSERT_NE(mopo.transform().find(resource + " model"), nullptr) << bike;
        EXPECT_EQ(s.count("mopo"), 1);
        EXPECT_EQ(s.count(resource.c_str()), 0) << "the instance is renamed";
        EXPECT_EQ(mopo.transform().parent(), nullptr);
        Vec3 at = mopo.transform().position();
        EXPECT_FLOAT_EQ(at.x, 12.0f);
        EXPECT_FLOAT_EQ(at.y, 0.4f);
        EXPECT_NEAR(mopo.transform().localEulerAngles().y, 90.0f, 1e-3f);
        auto face = s.world.require("Tachometer").requireComponent<Image>().sprite;
        // Bike 9 is marked slow in the table and swaps the tachometer's sprite; bike 3 is not and
        // keeps the one the scene came with.
        EXPECT_EQ(face, kBikeModelTable[static_cast<size_t>(bike)].slowFace ? s.slowFace : s.sceneFace)
            << bike;
        EXPECT_EQ(s.spawner->moponumero, bike);
        EXPECT_EQ(s.text("name2"), "Rider");
        // The whole log is compared, so order and number both count: the camera gets its target
        // before it looks for parts, and the skid marks come last. Unlike a respawn, the first
        // build makes no turbosound call.
        std::vector<std::string> calls = {"BikeCamera.newtarget", "BikeCamera.findparts2",
                                          "Skidmarks.testtt"};
        EXPECT_EQ(s.log.calls, calls);
    }
}

TEST(BikeSpawnStart, OutOfRangeBikeRidesTheFirstBikeAndTheGarageNeverBuilds) {
    // As the drive model reads it: a "mopo" outside the garage's bikes is no value, the first bike.
    for (int bike : {-1, 18, std::numeric_limits<int>::max()}) {
        SpawnScene s;
        s.world.prefs().setInt("mopo", bike);
        s.start();
        // Running on for a second shows that nothing delayed after the start replaces or removes
        // the fallback bike.
        s.run(1.0f);
        ASSERT_NE(s.world.find("mopo"), nullptr) << bike;
        EXPECT_NE(s.bike().transform().find(std::string(kBikeModelTable[0].resource) + " model"), nullptr);
        EXPECT_EQ(s.spawner->moponumero, 0);
    }
    // With false the scene is the garage. The spawner's start must then leave it alone, so there
    // is no bike and "name2" keeps its old text.
    SpawnScene garage(false);
    garage.start();
    EXPECT_EQ(garage.world.find("mopo"), nullptr);
    EXPECT_EQ(garage.text("name2"), "old");
}

/// Leaves what a crash leaves: wheels loose, the old rider "Player69" far away, a ragdoll "Player".
void crash(SpawnScene& s) {
    for (const char* wheel : {"WheelFront", "WheelBack"})
        s.world.require(wheel).transform().setParent(nullptr, true);
    // The rider is looked up and renamed before the ragdoll is created. In the other order two
    // objects would be called "Player" and the lookup could return the wrong one.
    Object& rider = s.world.require("Player");
    rider.transform().setParent(nullptr, true);
    rider.setName("Player69");
    s.world.create("Player");
}

// Both cases must end alike: a respawn has to clear up loose wheels and a renamed rider after a
// crash, and also replace a bike that is still whole.
TEST(BikeSpawnRespawn, LeavesOneBikeOneRiderAndTheWheelAtItsMarker) {
    struct Case {
        const char* what;
        bool crashed;
    };
    for (Case c : {Case{"after a crash", true}, Case{"at a heat start", false}}) {
        SpawnScene s;
        s.world.prefs().setInt("mopo", 4);
        s.start();
        // Kept for comparing addresses only. The object is gone after the respawn and must not be
        // used through this pointer.
        Object* old = &s.bike();
        if (c.crashed)
            crash(s);
        // Half a second lets the refit that follows 0.4 s after the build finish before the
        // respawn.
        s.run(0.5f);
        s.world.prefs().setInt("mopo", 7); // a garage choice shows only at the next ride
        // Drops the calls of the first build, so the log checked below holds those of the respawn
        // alone.
        s.log.calls.clear();
        s.spawner->restartmopo();
        // A frame of zero length lets the world process the respawn without moving its timers, so
        // the later refit has no part in what is checked.
        s.world.frame(0.0f);
        EXPECT_EQ(s.count("mopo"), 1) << c.what;
        EXPECT_NE(&s.bike(), old) << c.what;
        EXPECT_NE(s.bike().transform().find("mopo5atv1 model"), nullptr) << c.what;
        for (const char* name : {"Player", "WheelFront", "WheelBack"})
            EXPECT_EQ(s.count(name), 1) << c.what << " " << name;
        EXPECT_EQ(s.count("Player69"), 0) << c.what;
        EXPECT_EQ(s.world.require("Player").transform().parent(), &s.bike().transform()) << c.what;
        // Only x is compared: the visible wheel and its collider must both end at the marker's
        // place along the bike.
        float marker = s.world.require("takarenkaanpaikka").transform().position().x;
        EXPECT_FLOAT_EQ(s.world.require("WheelBack").transform().position().x, marker) << c.what;
        EXPECT_FLOAT_EQ(s.world.require("WheelBackWheelCollider").transform().position().x, marker) << c.what;
        EXPECT_FLOAT_EQ(s.bike().transform().position().x, 12.0f) << c.what;
        // Bike 4 is one of the slow models, so the slow face must still be there after the
        // rebuild.
        EXPECT_EQ(s.world.require("Tachometer").requireComponent<Image>().sprite, s.slowFace);
        EXPECT_FLOAT_EQ(s.world.require("sound1").requireComponent<AudioSource>().volume(), 1.0f);
        EXPECT_FLOAT_EQ(s.world.require("sound4").requireComponent<AudioSource>().volume(), 0.2f);
        EXPECT_TRUE(s.world.require("gamemenu").transform().child(0).object().activeSelf());
        for (const char* text : {"lap record", "timeattacktext", "current wheelie"})
            EXPECT_EQ(s.text(text), "") << text;
        // The turbo sound finds its parts before the camera and the skid marks, which are then
        // called in the same order as at the start.
        std::vector<std::string> calls = {"turbosound.findparts", "BikeCamera.newtarget",
                                          "BikeCamera.findparts2", "Skidmarks.testtt"};
        EXPECT_EQ(s.log.calls, calls) << c.what;
    }
}

TEST(BikeSpawnRespawn, WithoutTurboSoundStillRebuildsTheBike) {
    // The second argument leaves the turbo sound out of the scene, so the first call in the
    // respawn's chain has no receiver.
    SpawnScene s(true, false);
    s.start();
    crash(s);
    s.spawner->restartmopo();
    s.world.frame(0.0f);
    EXPECT_EQ(s.count("mopo"), 1);
    EXPECT_EQ(s.count("Player69"), 0);
    EXPECT_FLOAT_EQ(s.world.require("sound1").requireComponent<AudioSource>().volume(), 1.0f);
    // Skidmarks.testtt is the last call of a respawn. Finding it at the end of the log shows that
    // the chain ran through despite the missing turbo sound.
    EXPECT_EQ(s.world.require("Skidmarks").getComponent<test::SkidProbe>()->log->calls.back(),
              "Skidmarks.testtt");
}

TEST(BikeSpawnRespawn, RenewsTheEndlessRoadOnlyInFreeRide) {
    struct Case {
        int playerisin;
        bool roadBefore;
        bool newRoad;
    };
    // A playerisin of 0 is the free ride and gets a new road whether or not one was there. With 3
    // the respawn neither adds nor removes one.
    for (Case c : {Case{0, true, true}, Case{0, false, true}, Case{3, true, false}, Case{3, false, false}}) {
        SpawnScene s;
        s.world.prefs().setInt("playerisin", c.playerisin);
        s.start();
        // Added after the start, so it stands for a road left over from the ride so far.
        Object* before = c.roadBefore ? &s.world.create("endless") : nullptr;
        s.spawner->restartmopo();
        s.world.frame(0.0f);
        Object* road = s.world.find("endless");
        // The condition groups as (newRoad || roadBefore) ? 1 : 0, so the count is 0 just for the
        // case {3, false, false}. A free ride that kept the old road beside the new one would give
        // 2.
        EXPECT_EQ(s.count("endless"), c.newRoad || c.roadBefore ? 1 : 0) << c.playerisin << c.roadBefore;
        if (c.newRoad) {
            ASSERT_NE(road, nullptr);
            EXPECT_NE(road, before);
            Vec3 at = road->transform().position();
            EXPECT_FLOAT_EQ(at.x, -560.0f);
            EXPECT_FLOAT_EQ(at.y, -32.7f);
            EXPECT_FLOAT_EQ(at.z, 136.0f);
            EXPECT_NEAR(road->transform().localEulerAngles().y, 90.0f, 1e-3f);
        } else {
            // Covers both remaining cases: the same road object as before, or null on both sides
            // when there was none.
            EXPECT_EQ(road, before);
        }
    }
}

TEST(BikeSpawnLoading, EachCallPutsAnIconInTheMiddleOfTheCanvas) {
    SpawnScene s(false);
    s.start();
    s.spawner->makeloading();
    s.spawner->makeloading();
    auto icons = s.world.findAllWithTag("loading");
    // The second call adds an icon and doesn't reuse or remove the first one.
    ASSERT_EQ(icons.size(), 2u);
    for (Object* icon : icons) {
        EXPECT_EQ(icon->transform().parent(), &s.world.require("Canvas").transform());
        EXPECT_EQ(icon->transform().localPosition(), Vec3(0));
    }
}

} // namespace
} // namespace ks
