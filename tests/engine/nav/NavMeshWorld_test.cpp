/*
 * Builds nav meshes from the surfaces of small scenes and checks the paths and nearest points they
 * give, when they are rebuilt, and which ground is refused. Loading a scene builds the mesh from
 * its surfaces; one added later marks it stale until the next frame or an explicit rebuild.
 * Queries have three outcomes that the tests keep apart: a complete path, a partial path that ends
 * at the nearest reachable ground, and no corners when an end is off the mesh. The tests on tiles
 * compare worlds whose tiles are reached in different orders, since that order must not show in
 * the results.
 */
#include <gtest/gtest.h>

#include "tests/engine/nav/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::LogCapture;
using ks::test::Yard;

TEST(NavMeshWorld, PathGoesRoundTheWall) {
    Yard y;
    NavPath path = y.nav.findPath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    // The start, the two corners of the wall at the gap and the end make four.
    ASSERT_GE(path.corners.size(), 4u);
    EXPECT_TRUE(path.complete);
    EXPECT_NEAR(path.corners.front().x, -10.0f, 1e-3f);
    EXPECT_NEAR(path.corners.back().x, 10.0f, 1e-3f);
    float length = 0.0f;
    for (size_t i = 1; i < path.corners.size(); ++i) {
        length += glm::length(path.corners[i] - path.corners[i - 1]);
        EXPECT_FALSE(Yard::inWall(path.corners[i]));
    }
    // The bound is 15 m down, 6 m across and 15 m up, 36 m in all. The real path is longer because
    // it also slants from x = -10 to the wall and back out to x = 10.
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

// The squares span x from -5 to 5 and from 25 to 35. Both ends are on the mesh, so the query still
// gives corners, but they stop at the edge of the first square and the path is marked incomplete.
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
    // The bridge spans x from -4 to 4, so it overlaps each half of the yard by a metre beyond the
    // wall's faces at x = -3 and 3, and covers z from 8 to 12.
    bridge.addComponent<NavMeshSurface>().addRectangle({0.0f, 0.0f, 0.0f}, {8.0f, 4.0f});
    // Adding the surface does not change the mesh by itself: before the rebuild the path still
    // goes round by the gap.
    EXPECT_TRUE(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size() > 2u);
    y.nav.rebuild(y.world);
    EXPECT_EQ(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size(), 2u)
        << "straight over";
    // The agent was placed on the old mesh. Warping it and driving it over the bridge shows that
    // it works on the new one.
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
    // The surface marks the mesh stale as soon as it is added, while the rebuild itself waits for
    // the frame.
    EXPECT_TRUE(y.nav.stale());
    y.world.frame(1.0f / 60.0f);
    EXPECT_EQ(y.nav.generation(), before + 1);
    EXPECT_FALSE(y.nav.stale());
    EXPECT_EQ(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size(), 2u)
        << "over the bridge";
    y.world.frame(1.0f / 60.0f);
    EXPECT_EQ(y.nav.generation(), before + 1) << "one rebuild, not one a frame";
    y.world.destroy(bridge);
    // Two frames are allowed for the removal to reach the mesh. The check after them looks at the
    // path and not at the generation, so it does not fix in which frame the rebuild happens.
    y.world.frame(1.0f / 60.0f);
    y.world.frame(1.0f / 60.0f);
    EXPECT_GT(y.nav.findPath({-10.0f, 0.0f, 10.0f}, {10.0f, 0.0f, 10.0f}).corners.size(), 2u)
        << "round the wall";
}

TEST(NavMeshWorld, SurfacesOfTheSceneBuildTheMeshOnceAtItsLoad) {
    Yard y;
    EXPECT_FALSE(y.nav.stale());
    int at = y.nav.generation();
    // A frame with no change to the surfaces must leave the generation alone, or the mesh would be
    // rebuilt all the time.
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
        // Seven indices: 0, 1, 99 points past the vertices, 0, 1, 4 uses the point that is not a
        // number, and the last 2 is left over without a triangle. That gives the 2 triangles and 1
        // loose index of the warning.
        s.indices.insert(s.indices.end(), {0, 1, 99, 0, 1, 4, 2});
    });
    w.loadSceneNow(0);
    EXPECT_TRUE(nav.ready());
    // The good rectangle is still used, so the path along it is one straight piece.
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
        // Swapping the last two indices of each triangle reverses its winding and so turns its
        // face down.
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
        // A billion metres at 0.5 m a cell would be two billion cells along x. The whole mesh is
        // refused, including the ordinary square at the origin.
        s.addRectangle({1e9f, 0.0f, 0.0f}, {10.0f, 10.0f});
    });
    w.loadSceneNow(0);
    EXPECT_FALSE(nav.ready());
    EXPECT_EQ(logs.count("more than one nav mesh of 0.5 m cells holds"), 1);
}

namespace {

using ks::test::Switchback;

// Takes a vector or an array of points; with fewer than two points the length is 0.
template <typename Points> float lengthOf(const Points& corners) {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i)
        length += glm::length(corners[i] - corners[i - 1]);
    return length;
}

/// Whether every point along the path, a quarter metre apart, lies on the switchback's road.
bool staysOnTheRoad(const NavPath& path) {
    // A path with fewer than two corners passes without any check, so the caller has to make sure
    // that there are some.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        Vec3 a = path.corners[i - 1], b = path.corners[i];
        // Rounding down and adding one keeps the spacing below a quarter metre and the count at
        // least 1, so the division below never has a zero divisor. A piece of 1 m gets 5 steps of
        // 0.2 m.
        int steps = static_cast<int>(glm::length(b - a) / 0.25f) + 1;
        for (int k = 0; k <= steps; ++k)
            if (!Switchback::onRoad(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps))))
                return false;
    }
    return true;
}

} // namespace

TEST(NavMeshWorld, APathAcrossManyTilesIsCompleteAndTurnsOnlyAtTheBends) {
    Switchback s;
    NavPath path = s.nav.findPath(Switchback::kShortest.front(), Switchback::kShortest.back());
    ASSERT_TRUE(path.complete);
    ASSERT_GE(path.corners.size(), 2u);
    EXPECT_NEAR(glm::length(path.corners.front() - Switchback::kShortest.front()), 0.0f, 0.3f);
    EXPECT_NEAR(glm::length(path.corners.back() - Switchback::kShortest.back()), 0.0f, 0.3f);
    EXPECT_TRUE(staysOnTheRoad(path));
    // No kinks where tiles meet: between its ends the path turns only at the four bends (each cut
    // across by the eroded corner, so two corners a bend).
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) {
        float nearestBend = 1e9f;
        // Leaves out the first and last points of the route, which are its ends and not bends.
        for (size_t b = 1; b + 1 < Switchback::kShortest.size(); ++b)
            nearestBend = std::min(nearestBend, glm::length(path.corners[i] - Switchback::kShortest[b]));
        EXPECT_LT(nearestBend, 1.0f) << "corner " << i << " at (" << path.corners[i].x << ", "
                                     << path.corners[i].z << ")";
    }
    EXPECT_NEAR(lengthOf(path.corners), lengthOf(Switchback::kShortest), 2.5f)
        << "the cut corners add a little";

    // With tiles of 24 m the borders between x = 5 and x = 185 lie at 24, 48 and so on up to 168.
    // A corner left at any of them would raise the count above two.
    NavPath straight = s.nav.findPath({5.0f, 0.0f, 4.0f}, {185.0f, 0.0f, 4.0f});
    EXPECT_TRUE(straight.complete);
    EXPECT_EQ(straight.corners.size(), 2u) << "straight along the first road, over seven tile borders";
}

TEST(NavMeshWorld, TilesBuiltAsPointQueriesReachThemJoinIntoTheSamePathsAsTheWholeMesh) {
    // Two equal worlds. The first is asked for the nearest point at six places along the route
    // before it has to find a path; the second goes straight to the path queries.
    Switchback bits, whole;
    for (Vec3 p : Switchback::kShortest)
        EXPECT_TRUE(bits.nav.nearestPoint(p)) << "at (" << p.x << ", " << p.z << ")";
    ASSERT_TRUE(whole.nav.ready());
    for (auto [from, to] : {std::pair{Switchback::kShortest.front(), Switchback::kShortest.back()},
                            std::pair{Switchback::kShortest[3], Vec3(100.0f, 0.0f, 4.0f)}}) {
        NavPath a = bits.nav.findPath(from, to), b = whole.nav.findPath(from, to);
        EXPECT_TRUE(a.complete);
        // The sizes must match before the loop, which indexes both paths with the same counter.
        ASSERT_EQ(a.corners.size(), b.corners.size());
        for (size_t i = 0; i < a.corners.size(); ++i)
            EXPECT_LT(glm::length(a.corners[i] - b.corners[i]), 1e-4f) << "corner " << i;
    }
}

TEST(NavMeshWorld, AYardInTheCornerOfAWideBoxKeepsItsPathsAndTheEmptyTilesFindNothing) {
    // Both meshes start at x = -20, z = -20, the yard's corner, so the same ground lies in the
    // same place of either box. The pad stretches the second box to about 3,022 x 922 m, still
    // within the cell limits.
    Yard alone;
    World w;
    auto& nav = w.addSystem(std::make_unique<NavMeshWorld>());
    w.registerScene(0, "yard and pad", [](World& world) {
        Yard::layGround(world.create("ground").addComponent<NavMeshSurface>());
        world.create("pad").addComponent<NavMeshSurface>().addRectangle({3000.0f, 0.0f, 900.0f},
                                                                        {4.0f, 4.0f});
    });
    w.loadSceneNow(0);
    NavPath inWide = nav.findPath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    NavPath inAlone = alone.nav.findPath({-10.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    ASSERT_TRUE(inWide.complete);
    ASSERT_EQ(inWide.corners.size(), inAlone.corners.size());
    for (size_t i = 0; i < inWide.corners.size(); ++i)
        EXPECT_LT(glm::length(inWide.corners[i] - inAlone.corners[i]), 1e-4f)
            << "round the wall, corner " << i;

    EXPECT_TRUE(nav.nearestPoint({3000.0f, 0.0f, 900.0f})) << "the pad";
    // About halfway between the yard and the pad: inside the box, but far from any ground.
    EXPECT_FALSE(nav.nearestPoint({1500.0f, 0.0f, 450.0f})) << "a tile with no ground";
    // An end with no ground near it gives no corners at all, unlike the pad below, which is on the
    // mesh but out of reach and so gives a partial path.
    EXPECT_TRUE(nav.findPath({-10.0f, 0.0f, 0.0f}, {1500.0f, 0.0f, 450.0f}).corners.empty());
    NavPath toPad = nav.findPath({-10.0f, 0.0f, 0.0f}, {3000.0f, 0.0f, 900.0f});
    EXPECT_FALSE(toPad.complete) << "no road leads to the pad";
    ASSERT_FALSE(toPad.corners.empty());
    EXPECT_LT(toPad.corners.back().x, 20.0f) << "the path ends in the yard, nearest the pad";
}

TEST(NavMeshWorld, GroundAsWideAsTheCellLimitsIsBuiltAndWiderIsRefused) {
    // Two 10 m pads, one at the origin and one `far` along x and z: the box is 10 m more than that.
    struct Case {
        float farX, farZ;
        bool built;
    };
    // Each refused case breaks one limit alone. The second is 8,020 x 40 cells, too long but small
    // in total; the third keeps both sides under 8,000 but comes to 36 million cells. The first
    // comes to about 15.8 million.
    for (Case c : {Case{3980.0f, 980.0f, true},      // 7,980 x 1,980 cells: under 8,000 a side and 16 million
                   Case{4000.0f, 10.0f, false},      // 8,020 cells along x
                   Case{2990.0f, 2990.0f, false}}) { // 6,000 x 6,000 cells
        LogCapture logs;
        World w;
        auto& nav = w.addSystem(std::make_unique<NavMeshWorld>());
        w.registerScene(0, "pads", [c](World& world) {
            auto& s = world.create("pads").addComponent<NavMeshSurface>();
            s.addRectangle({0.0f, 0.0f, 0.0f}, {10.0f, 10.0f});
            s.addRectangle({c.farX, 0.0f, c.farZ}, {10.0f, 10.0f});
        });
        w.loadSceneNow(0);
        EXPECT_EQ(nav.ready(), c.built) << c.farX << " x " << c.farZ;
        EXPECT_EQ(nav.nearestPoint({c.farX, 0.0f, c.farZ}).has_value(), c.built);
        // Both ends are on the pad at the origin, so a refused mesh must not keep even the part
        // that would have fitted.
        EXPECT_EQ(nav.findPath({-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}).complete, c.built);
        EXPECT_EQ(logs.count("more than one nav mesh of 0.5 m cells holds"), c.built ? 0 : 1);
    }
}

TEST(NavMeshWorld, TilesOfTheSameGroundComeOutTheSameWhicheverIsBuiltFirst) {
    // A ladder 240 m long: two lanes joined by a rung in the middle of every 24 m tile, so that the
    // tiles between its ends voxelise alike and all but the first of them are laid from it.
    constexpr float kTile = 24.0f;
    constexpr int kTiles = 10;
    struct Ladder {
        World world;
        NavMeshWorld& nav = world.addSystem(std::make_unique<NavMeshWorld>());
        explicit Ladder(int firstTile) {
            world.registerScene(0, "ladder", [](World& w) {
                auto& ground = w.create("ladder").addComponent<NavMeshSurface>();
                // Centred at x = 120 and 240 m long, so the lanes run from x = 0 to 240, at z from
                // 0 to 3 and from 5 to 8. The rungs fill z from 3 to 5 between them.
                ground.addRectangle({0.5f * kTile * kTiles, 0.0f, 1.5f}, {kTile * kTiles, 3.0f});
                ground.addRectangle({0.5f * kTile * kTiles, 0.0f, 6.5f}, {kTile * kTiles, 3.0f});
                for (int k = 0; k < kTiles; ++k)
                    ground.addRectangle({kTile * k + 12.0f, 0.0f, 4.0f}, {4.0f, 2.0f});
            });
            world.loadSceneNow(0);
            // This first query decides which tile is built first: the rung at x = 132 for tile 5,
            // at x = 60 for tile 2.
            EXPECT_TRUE(nav.nearestPoint({kTile * firstTile + 12.0f, 0.0f, 4.0f})) << "on the rung";
        }
    };
    // Different first tiles, so that a tile laid from another one in one ladder may be the source
    // in the other.
    Ladder a(5), b(2);
    for (int k = 0; k < kTiles; ++k) {
        // The middles of the holes either side of the rung: their nearest ground is a lane's edge.
        for (float x : {kTile * k + 5.0f, kTile * k + 19.0f}) {
            std::optional<Vec3> inA = a.nav.nearestPoint({x, 0.0f, 4.0f});
            std::optional<Vec3> inB = b.nav.nearestPoint({x, 0.0f, 4.0f});
            ASSERT_TRUE(inA && inB) << "tile " << k;
            EXPECT_TRUE(inA->z < 3.0f || inA->z > 5.0f) << "tile " << k << ": in the hole at z " << inA->z;
            // Compared without tolerance. At z = 4 the two lanes are equally far away, so even the
            // choice between them must come out the same in both ladders.
            EXPECT_EQ(*inA, *inB) << "tile " << k << ", x " << x;
        }
        // Lane to lane: over the tile's own rung.
        Vec3 from{kTile * k + 6.0f, 0.0f, 1.5f}, to{kTile * k + 18.0f, 0.0f, 6.5f};
        // The straight line between these points crosses z = 3 at 9.6 m into the tile, just short
        // of the rung, which runs from 10 to 14 m. The path therefore has to bend to get onto it.
        NavPath overA = a.nav.findPath(from, to), overB = b.nav.findPath(from, to);
        ASSERT_TRUE(overA.complete) << "tile " << k;
        EXPECT_GE(overA.corners.size(), 4u) << "to the rung, over it and on";
        EXPECT_EQ(overA.corners, overB.corners) << "tile " << k;
    }
}
