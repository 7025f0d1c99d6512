// Path queries over a road network of 1,200 x 200 m: five long roads joined by staggered cross roads,
// so a path from one corner to the other zig-zags through the grid. And the builds of the police's road
// mesh, a long straight road with a narrow side road up to the car's home in a wide, mostly empty box:
// the ground round the home (where the car waits) and the whole road (a chase's first path).
#include <benchmark/benchmark.h>

#include <memory>

#include "content/data/world_road.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_mesh_world.h"

namespace {

constexpr float kLength = 1200.0f;
constexpr float kDepth = 200.0f;
constexpr float kRoadWidth = 8.0f;
constexpr int kRoads = 5;

void buildRoads(ks::World& world) {
    auto& surface = world.create("roads").addComponent<ks::NavMeshSurface>();
    const float gap = kDepth / (kRoads - 1);
    for (int r = 0; r < kRoads; ++r)
        surface.addRectangle({0.5f * kLength, 0.0f, gap * r}, {kLength, kRoadWidth});
    for (int r = 0; r + 1 < kRoads; ++r)
        for (float x = (r % 2 == 0 ? 50.0f : 150.0f); x < kLength; x += 200.0f)
            surface.addRectangle({x, 0.0f, gap * (r + 0.5f)}, {kRoadWidth, gap - kRoadWidth});
}

/// A world with the navigation service, its one scene the ground `build` lays, loaded.
struct Ground {
    ks::World world;
    ks::NavMeshWorld& nav = world.addSystem(std::make_unique<ks::NavMeshWorld>());
    explicit Ground(void (*build)(ks::World&)) {
        world.registerScene(0, "ground", build);
        world.loadSceneNow(0);
    }
};

void BM_NavPathAcrossRoadNetwork(benchmark::State& state) {
    static Ground roads(buildRoads);
    const ks::Vec3 from{5.0f, 0.0f, 0.0f};
    const ks::Vec3 to{kLength - 5.0f, 0.0f, kDepth};
    if (!roads.nav.ready() || !roads.nav.findPath(from, to).complete) {
        state.SkipWithError("the road network has no path from corner to corner");
        return;
    }
    for (auto _ : state) {
        ks::NavPath path = roads.nav.findPath(from, to);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(roads.nav.findPath(from, to).corners.size());
}
BENCHMARK(BM_NavPathAcrossRoadNetwork)->Unit(benchmark::kMicrosecond);

void buildPoliceRoad(ks::World& world) {
    using namespace ks::content;
    auto& surface = world.create("policeroad").addComponent<ks::NavMeshSurface>();
    surface.addRectangle({0.5f * (kPoliceRoadFrom + kPoliceRoadTo), kRoadTop, 0.5f * (kRoadNear + kRoadFar)},
                         {kPoliceRoadTo - kPoliceRoadFrom, kRoadFar - kRoadNear});
    float sideTo = kPoliceHome.z + 4.0f;
    surface.addRectangle({kPoliceHome.x, kRoadTop, 0.5f * (kRoadFar + sideTo)},
                         {kSideRoadWidth, sideTo - kRoadFar});
}

/// The police car put at its home: the first query of a ride.
void BM_NavBuildPoliceHome(benchmark::State& state) {
    Ground road(buildPoliceRoad);
    for (auto _ : state) {
        road.nav.rebuild(road.world);
        if (!road.nav.nearestPoint(ks::content::kPoliceHome)) {
            state.SkipWithError("the police's home is off its road");
            return;
        }
    }
}
BENCHMARK(BM_NavBuildPoliceHome)->Unit(benchmark::kMillisecond);

/// Every tile of the police's road, as a chase's first path builds them.
void BM_NavBuildPoliceRoad(benchmark::State& state) {
    Ground road(buildPoliceRoad);
    for (auto _ : state) {
        road.nav.rebuild(road.world);
        if (!road.nav.ready()) {
            state.SkipWithError("the police road gave no nav mesh");
            return;
        }
    }
}
BENCHMARK(BM_NavBuildPoliceRoad)->Unit(benchmark::kMillisecond);

} // namespace
