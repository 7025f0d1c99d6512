/*
 * Drives a navigation agent through small worlds and checks its route, its speed and turning, and
 * the orders it refuses. A test gives the agent a destination, lets the world run frames, then
 * reads the position back from the agent's transform; a warp instead moves it at once, with no
 * frame in between. Positions that must not change are compared exactly, while arrivals get 5 cm
 * of slack.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/nav/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::LogCapture;
using ks::test::Yard;

TEST(NavMeshAgent, DrivesAroundTheWallToItsDestination) {
    Yard y;
    ASSERT_TRUE(y.nav.ready());
    ASSERT_TRUE(y.agent->setDestination({10.0f, 0.0f, 0.0f}));
    float deepest = 0.0f;
    float fastest = 0.0f;
    // The way round is about 40 m, a little over 4 s at 10 m/s, so the 12 s limit ends the loop
    // only for an agent that is stuck or lost.
    for (int i = 0; i < 60 * 12 && glm::length(y.at() - Vec3(10, 0, 0)) > 0.05f; ++i) {
        y.world.frame(1.0f / 60.0f);
        EXPECT_FALSE(Yard::inWall(y.at())) << "through the wall at frame " << i;
        deepest = std::min(deepest, y.at().z);
        fastest = std::max(fastest, glm::length(y.agent->velocity()));
    }
    EXPECT_NEAR(y.at().x, 10.0f, 0.05f);
    EXPECT_NEAR(y.at().z, 0.0f, 0.05f);
    EXPECT_LT(deepest, -15.0f) << "it went round by the gap";
    EXPECT_LE(fastest, 10.0f + 1e-3f);
    EXPECT_GT(fastest, 9.0f);
    y.run(0.5f);
    EXPECT_NEAR(glm::length(y.agent->velocity()), 0.0f, 1e-6f) << "it stops at the destination";
    EXPECT_NEAR(y.agent->remainingDistance(), 0.0f, 0.05f);
}

// From rest at 2 m/s² the agent does 1 m/s after half a second, and 90 degrees a second takes its
// yaw from 90 to 45 in the same time. Another second is more than the remaining 45 degrees need,
// and the destination is still far off by then.
TEST(NavMeshAgent, SpeedsUpByItsAccelerationAndTurnsToItsHeading) {
    Yard y;
    y.agent->acceleration = 2.0f;
    y.agent->angularSpeed = 90.0f;
    y.agent->setDestination({-10.0f, 0.0f, 15.0f}); // straight along +z... then turned to face it
    y.agent->transform().setEulerAngles({0.0f, 90.0f, 0.0f});
    y.run(0.5f);
    EXPECT_NEAR(glm::length(y.agent->velocity()), 1.0f, 0.05f);
    EXPECT_NEAR(y.agent->transform().eulerAngles().y, 45.0f, 2.0f)
        << "90 degrees a second, from 90 towards 0";
    y.run(1.0f);
    EXPECT_NEAR(y.agent->transform().eulerAngles().y, 0.0f, 0.5f);
}

TEST(NavMeshAgent, StopHoldsItAndStartGoesOn) {
    Yard y;
    y.agent->setDestination({-10.0f, 0.0f, 15.0f});
    y.run(0.5f);
    y.agent->isStopped = true;
    Vec3 held = y.at();
    y.run(1.0f);
    // Exact equality: a stopped agent does not coast to a halt, although it was moving when the
    // flag was set.
    EXPECT_EQ(y.at(), held);
    EXPECT_TRUE(y.agent->hasPath());
    y.agent->isStopped = false;
    y.run(4.0f);
    EXPECT_NEAR(y.at().z, 15.0f, 0.05f);
}

TEST(NavMeshAgent, SwitchedOffItStandsStill) {
    Yard y;
    y.agent->setDestination({-10.0f, 0.0f, 15.0f});
    y.run(0.3f);
    y.agent->setEnabled(false);
    Vec3 held = y.at();
    y.run(1.0f);
    EXPECT_EQ(y.at(), held);
    y.agent->setEnabled(true);
    EXPECT_FALSE(y.agent->hasPath()) << "switching off drops the path";
    // Enabling the agent does not bring the old path back, so the destination has to be given
    // again.
    ASSERT_TRUE(y.agent->setDestination({-10.0f, 0.0f, 15.0f}));
    y.run(4.0f);
    EXPECT_NEAR(y.at().z, 15.0f, 0.05f);
}

TEST(NavMeshAgent, WarpPutsItOnTheMeshAtOnce) {
    LogCapture logs;
    Yard y;
    y.agent->setDestination({10.0f, 0.0f, 0.0f});
    y.run(0.2f);
    EXPECT_TRUE(y.agent->warp({15.0f, 1.5f, 10.0f}));
    EXPECT_NEAR(y.at().x, 15.0f, 1e-3f);
    EXPECT_NEAR(y.at().y, 0.0f, 0.3f) << "on the ground, not in the air";
    EXPECT_NEAR(y.at().z, 10.0f, 1e-3f);
    EXPECT_FALSE(y.agent->hasPath());
    y.run(0.5f);
    EXPECT_NEAR(y.at().x, 15.0f, 1e-3f);

    // The yard ends at x = 20, so there is no mesh near this point. The refused warp leaves the
    // agent where the first one put it.
    EXPECT_FALSE(y.agent->warp({100.0f, 0.0f, 0.0f}));
    EXPECT_NEAR(y.at().x, 15.0f, 1e-3f);
    EXPECT_EQ(logs.count("cannot warp to (100, 0, 0)"), 1);
}

TEST(NavMeshAgent, DestinationOffTheMeshIsRefusedAndTheOldPathKept) {
    LogCapture logs;
    Yard y;
    ASSERT_TRUE(y.agent->setDestination({-10.0f, 0.0f, 15.0f}));
    // One point inside the wall, one far outside the yard and one that is not a number: three
    // refusals, yet a single log line.
    for (Vec3 bad : {Vec3(0.0f, 0.0f, 0.0f), Vec3(300.0f, 0.0f, 0.0f), Vec3(NAN, 0.0f, 0.0f)})
        EXPECT_FALSE(y.agent->setDestination(bad));
    EXPECT_EQ(logs.count("the agent keeps its path"), 1) << "reported once until a destination is accepted";
    y.run(4.0f);
    EXPECT_NEAR(y.at().z, 15.0f, 0.05f);
    Vec3 p = y.at();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
}

// The nav system is there but the scene has no surface, so no mesh exists and both orders must
// return false without moving the agent.
TEST(NavMeshAgent, WithoutANavMeshItDoesNothing) {
    LogCapture logs;
    World w;
    w.addSystem(std::make_unique<NavMeshWorld>());
    w.registerScene(0, "empty", [](World& world) { world.create("car").addComponent<NavMeshAgent>(); });
    w.loadSceneNow(0);
    auto* agent = w.findOfType<NavMeshAgent>();
    EXPECT_FALSE(agent->setDestination({1.0f, 0.0f, 0.0f}));
    EXPECT_FALSE(agent->warp({1.0f, 0.0f, 0.0f}));
    w.advance(0.5f);
    EXPECT_EQ(agent->transform().position(), Vec3(0.0f));
    EXPECT_FALSE(agent->isOnNavMesh());
}

TEST(NavMeshAgent, StandingWithoutADestinationItKnowsWhetherItIsOnTheMesh) {
    Yard y;
    y.run(0.5f);
    EXPECT_TRUE(y.agent->isOnNavMesh());
    EXPECT_EQ(y.at(), Vec3(-10.0f, 0.0f, 0.0f)) << "an idle agent stays put";
    y.agent->transform().setPosition({300.0f, 0.0f, 0.0f});
    // No frame runs between the move and this check, so the answer has to follow the transform as
    // it is now.
    EXPECT_FALSE(y.agent->isOnNavMesh()) << "moved off the mesh by someone else";
    y.agent->transform().setPosition({-10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(y.agent->setDestination({10.0f, 0.0f, 0.0f}));
    y.run(0.5f);
    EXPECT_TRUE(y.agent->isOnNavMesh());
    EXPECT_GT(y.at().x, -10.0f) << "it sets out once it has a destination";
}

TEST(NavMeshAgent, DrivesTheSwitchbackOverManyTilesToItsEnd) {
    ks::test::Switchback s;
    const Vec3 end = ks::test::Switchback::kShortest.back();
    ASSERT_TRUE(s.agent->setDestination(end));
    auto at = [&] { return s.agent->transform().position(); };
    // The shortest way is about 654 m, some 16 s at 40 m/s, which leaves ample room within the 30
    // s limit.
    for (int i = 0; i < 60 * 30 && glm::length(at() - end) > 0.05f; ++i) {
        s.world.frame(1.0f / 60.0f);
        ASSERT_TRUE(ks::test::Switchback::onRoad(at())) << "off the road at frame " << i;
    }
    EXPECT_NEAR(at().x, end.x, 0.05f);
    EXPECT_NEAR(at().z, end.z, 0.05f);
}
