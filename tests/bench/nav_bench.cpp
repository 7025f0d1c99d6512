// Path queries over a road network of 1,200 x 200 m: five long roads joined by staggered cross roads,
// so a path from one corner to the other zig-zags through the grid.
#include <benchmark/benchmark.h>

#include <memory>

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

struct RoadNetwork {
    ks::World world;
    ks::NavMeshWorld& nav = world.addSystem(std::make_unique<ks::NavMeshWorld>());
    RoadNetwork() {
        world.registerScene(0, "roads", buildRoads);
        world.loadSceneNow(0);
    }
};

void BM_NavPathAcrossRoadNetwork(benchmark::State& state) {
    static RoadNetwork roads;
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

} // namespace
