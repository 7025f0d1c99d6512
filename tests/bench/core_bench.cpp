// The engine core's hot paths: dispatching frame hooks and finding objects by name.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace ks {
namespace {

struct Ticker : Component {
    KS_COMPONENT(Ticker)
    int steps = 0;
    int frames = 0;
    void fixedUpdate() override { ++steps; }
    void update() override { ++frames; }
};
void Ticker::describe(Describe<Ticker>& d) {
    d.name("Ticker").field("steps", &Ticker::steps).field("frames", &Ticker::frames);
}

// One frame of 0.02 s takes one fixed step, then the frame, late and GUI passes: four hook calls per
// component per frame.
void BM_FrameHookDispatch(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < count; ++i)
        world.create("ticker" + std::to_string(i)).addComponent<Ticker>();
    world.frame(World::kFixedStep); // starts every component
    for (auto _ : state)
        world.frame(World::kFixedStep);
    constexpr int kHooksPerFrame = 4;
    state.counters["per_hook_call"] =
        benchmark::Counter(double(count) * kHooksPerFrame,
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameHookDispatch)->Arg(2000);

void BM_FindByName(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World world;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(world.create("object " + std::to_string(i)).name());
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(world.find(names[next]));
        next = next + 7919 < names.size() ? next + 7919 : (next + 7919) % names.size();
    }
}
BENCHMARK(BM_FindByName)->Arg(5000);

void BM_FindMissingName(benchmark::State& state) {
    World world;
    for (int i = 0; i < 5000; ++i)
        world.create("object " + std::to_string(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(world.find("no such object"));
}
BENCHMARK(BM_FindMissingName);

} // namespace
} // namespace ks
