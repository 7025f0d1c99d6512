// The garage: showing the next bike on the turntable (build, fit, paint, statistics), and the garage's
// frame at 1280 x 720 in a window (run under `xvfb-run -a` without a display).
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"
#include "engine/ui/ui_system.h"
#include "game/common/ranges.h"
#include "game/garage/showroom/rendercamera.h"
#include "tests/bench/bench_window.h"

namespace ks {
namespace {

void openGarage(World& world) {
    world.random().seed(1);
    world.prefs().setInt("varit", 1);
    world.prefs().setInt("newplayergarages", 1);
    content::registerAll(world);
    world.loadSceneNow(kGarageScene);
    world.frame(0.0f);
}

// Each iteration is one press of the next-bike button and the frame that removes the old bike.
void BM_NextBike(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<Input>());
    openGarage(world);
    rendercamera& showroom = world.require("renderplace").requireComponent<rendercamera>();
    for (auto _ : state) {
        showroom.nextmopo();
        world.frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_NextBike)->Unit(benchmark::kMillisecond);

void BM_GarageFrame(benchmark::State& state) {
    std::unique_ptr<Window> window = bench::openWindowOrSkip(state, "garage bench");
    if (!window)
        return;
    World world;
    world.addSystem(std::make_unique<Input>()).setScreen(1280, 720, 96.0f);
    world.addSystem(std::make_unique<UiSystem>());
    world.addSystem(std::make_unique<GlRenderer>(*window, 1280, 720));
    openGarage(world);
    for (int i = 0; i < 30; ++i)
        world.frame(1.0f / 60.0f);
    std::int64_t frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.frame(1.0f / 60.0f);
        ++frames;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = static_cast<double>(frames) / seconds;
}
BENCHMARK(BM_GarageFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace ks
