#include <gtest/gtest.h>

#include "tests/engine/nav/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::LogCapture;
using ks::test::Yard;

TEST(NavMeshWorld, PathGoesRoundTheWall) {
    Yard y;
    NavPath path = y.nav.findPath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_TRUE(path.complete);
    EXPECT_NEAR(path.corners.front().x, -10.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 10.0f, 1e-3f);
    float length = 0.0f;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::length(path.corners[i] - path.corners[i - 1]);
        EXPECT_FALSE(Yard::inWall(path.corners[i]));
    }
    EXPECT_GT(length, 2.0f * 15.0f + 6.0f) << "down to the gap, through it and back up";
}

TEST(NavMeshWorld, QueriesOffTheMeshFindNothing) {
    Yard y;
    EXPECT_TRUE(y.nav.findPath({-10.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}).corners.empty())
        << "inside the wall";
    EXPECT_TRUE(y.nav.findPath({-10.0f, 50.0f, 0.0f}, {10.0f, 0.0f, 0.0f}).corners.empty()) << "far above";
    EXPECT_FALSE(y.nav.nearestPoint({200.0f, 0.0f, 0.0f}));
    auto near = y.nav.nearestPoint({-10.0f, 1.0f, 0.0f});
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->y, 0.0f, 0.3f);
}

TEST(NavMeshWorld, UnreachableEndGivesAPartialPath) {
    World w;
    auto& nav = w.addSystem(std::make_unique<NavMeshWorld>());
    w.registerScene(0, "islands", [](World& world) {
        auto& s = world.create("ground").addComponent<NavMeshSurface>();
        s.addRectangle({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f});
        s.addRectangle({30.0f, 0.0f, 0.0f}, {10.0f, 10.0f});
    });
    w.loadSceneNow(0);
    NavPath path = nav.findPath({0.0f, 0.0f, 0.0f}, {30.0f, 0.0f, 0.0f});
    ASSERT_FALSE(path.corners.empty());
    EXPECT_FALSE(path.complete);
    EXPECT_LT(path.corners.back().x, 5.0f);
}

TEST(NavMeshWorld, RebuildTakesSurfacesAddedLaterAndMovesAgentsOntoTheNewMesh) {
    Yard y;
    Object& bridge = y.world.create("bridge");
    bridge.transform().setPosition({0.0f, 0.0f, 10.0f});
    bridge.addComponent<NavMeshSurface>().addRectangle({0.0f, 0.0f, 0.0f}, {8.0f, 4.0f});
    EXPECT_TRUE(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size() > 2u);
    y.nav.rebuild(y.world);
    EXPECT_EQ(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size(), 2u)
        << "straight over";
    y.agent->warp({-10.0f, 0.0f, 10.0f});
    ASSERT_TRUE(y.agent->setDestination({10.0f, 0.0f, 10.0f}));
    y.run(4.0f);
    EXPECT_NEAR(y.agent->transform().position().x, 10.0f, 0.05f);
}

TEST(NavMeshWorld, ASurfaceThatComesOrGoesAfterTheLoadRebuildsTheMeshAtTheNextFrame) {
    // A template with its own road placed during the ride, then removed with it.
    Yard y;
    int before = y.nav.generation();
    Object& bridge = y.world.create("bridge");
    bridge.transform().setPosition({0.0f, 0.0f, 10.0f});
    bridge.addComponent<NavMeshSurface>().addRectangle({0.0f, 0.0f, 0.0f}, {8.0f, 4.0f});
    EXPECT_TRUE(y.nav.stale());
    y.world.frame(1.0f / 60.0f);
    EXPECT_EQ(y.nav.generation(), before + 1);
    EXPECT_FALSE(y.nav.stale());
    EXPECT_EQ(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size(), 2u)
        << "over the bridge";
    y.world.frame(1.0f / 60.0f);
    EXPECT_EQ(y.nav.generation(), before + 1) << "one rebuild, not one a frame";
    y.world.destroy(bridge);
    y.world.frame(1.0f / 60.0f);
    y.world.frame(1.0f / 60.0f);
    EXPECT_GT(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size(), 2u)
        << "round the wall";
}

TEST(NavMeshWorld, SurfacesOfTheSceneBuildTheMeshOnceAtItsLoad) {
    Yard y;
    EXPECT_FALSE(y.nav.stale());
    int at = y.nav.generation();
    y.world.frame(1.0f / 60.0f);
    EXPECT_EQ(y.nav.generation(), at);
}

TEST(NavMeshWorld, BrokenTrianglesAreLeftOutAndReported) {
    LogCapture logs;
    World w;
    auto& nav = w.addSystem(std::make_unique<NavMeshWorld>());
    w.registerScene(0, "broken", [](World& world) {
        auto& s = world.create("road").addComponent<NavMeshSurface>();
        s.addRectangle({0.0f, 0.0f, 0.0f}, {20.0f, 6.0f});
        s.vertices.push_back({NAN, 0.0f, 0.0f});
        s.indices.insert(s.indices.end(), {0, 1, 99, 0, 1, 4, 2});
    });
    w.loadSceneNow(0);
    EXPECT_TRUE(nav.ready());
    EXPECT_EQ(nav.findPath({-8.0f, 0.0f, 0.0f}, {8.0f, 0.0f, 0.0f}).corners.size(), 2u);
    EXPECT_EQ(
        logs.count("NavMeshSurface on 'road': 2 triangles with bad indices or points and 1 loose indices"),
        1);
}

TEST(NavMeshWorld, DownwardFacingTrianglesCountAsGround) {
    World w;
    auto& nav = w.addSystem(std::make_unique<NavMeshWorld>());
    w.registerScene(0, "flipped", [](World& world) {
        auto& s = world.create("road").addComponent<NavMeshSurface>();
        s.addRectangle({0.0f, 0.0f, 0.0f}, {20.0f, 6.0f});
        for (size_t i = 0; i < s.indices.size(); i += 3)
            std::swap(s.indices[i + 1], s.indices[i + 2]);
    });
    w.loadSceneNow(0);
    EXPECT_TRUE(nav.ready());
}

TEST(NavMeshWorld, SurfacesTooLargeForOneMeshAreRefused) {
    LogCapture logs;
    World w;
    auto& nav = w.addSystem(std::make_unique<NavMeshWorld>());
    w.registerScene(0, "huge", [](World& world) {
        auto& s = world.create("road").addComponent<NavMeshSurface>();
        s.addRectangle({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f});
        s.addRectangle({1e9f, 0.0f, 0.0f}, {10.0f, 10.0f});
    });
    w.loadSceneNow(0);
    EXPECT_FALSE(nav.ready());
    EXPECT_EQ(logs.count("more than one nav mesh of 0.5 m cells holds"), 1);
}
