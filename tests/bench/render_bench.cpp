// Rendering: the demo scene (3D and UI) at 1280 x 720 in a window (run under `xvfb-run -a` without a
// display), reporting frames per second and our own CPU milliseconds per frame apart from the GPU's time; and
// the CPU side alone (culling and sorting) for a scene of many renderers.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/render_queue.h"
#include "engine/render/window.h"
#include "engine/ui/ui_system.h"
#include "tests/bench/bench_window.h"
#include "tests/support/demo/demo.h"

namespace ks {
namespace {

void BM_DemoSceneFrame(benchmark::State& state) {
    std::unique_ptr<Window> window = bench::openWindowOrSkip(state, "render bench");
    if (!window)
        return;
    // The systems of a windowed run that draw: input, the UI (texts, controls) when asked for, the renderer.
    World world;
    world.addSystem(std::make_unique<Input>()).setScreen(1280, 720, 96.0f);
    if (state.range(0))
        world.addSystem(std::make_unique<UiSystem>());
    auto& renderer = world.addSystem(std::make_unique<GlRenderer>(*window, 1280, 720));
    world.random().seed(1);
    content::registerDemo(world);
    world.loadSceneNow(content::kDemoScene);
    for (int i = 0; i < 30; ++i)
        world.frame(1.0f / 60.0f);
    renderer.setSubmitDraws(state.range(1) != 0);
    double cpu = 0.0, worstCpu = 0.0, cullSort = 0.0;
    std::int64_t frames = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        world.frame(1.0f / 60.0f);
        cpu += renderer.stats().cpuSeconds;
        cullSort += renderer.stats().cullSortSeconds;
        worstCpu = std::max(worstCpu, static_cast<double>(renderer.stats().cpuSeconds));
        ++frames;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["fps"] = static_cast<double>(frames) / seconds;
    state.counters["cpu_ms"] = cpu / static_cast<double>(frames) * 1000.0;
    state.counters["worst_cpu_ms"] = worstCpu * 1000.0;
    state.counters["cull_sort_ms"] = cullSort / static_cast<double>(frames) * 1000.0;
    state.counters["draws"] = renderer.stats().drawCalls;
    state.counters["uploads"] = renderer.stats().uploads;
    state.counters["quads"] = renderer.stats().overlayQuads;
}
// Arguments: UI off/on; draw calls submitted (the frame rate) or left out (cpu_ms is then our own work
// alone).
BENCHMARK(BM_DemoSceneFrame)
    ->ArgNames({"ui", "draws"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(10.0);

/// A road of many props: culling and sorting alone, no GPU.
void BM_CullAndSort(benchmark::State& state) {
    World world;
    auto mesh = primitives::box();
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 16; ++i)
        materials.push_back(Material::create(std::to_string(i)));
    for (int i = 0; i < state.range(0); ++i) {
        Object& o = world.create("prop");
        o.transform().setPosition(
            Vec3(static_cast<float>(i % 200) * 3.0f, 0, static_cast<float>(i / 200) * 3.0f));
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = mesh;
        r.setMaterial(materials[static_cast<size_t>(i) % materials.size()]);
    }
    Camera& camera = world.create("cam").addComponent<Camera>();
    camera.farClip = 200.0f;
    camera.transform().setPosition(Vec3(100, 5, -10));
    Mat4 vp = camera.projectionMatrix(16.0f / 9.0f) * camera.viewMatrix();
    RenderQueue queue;
    for (auto _ : state) {
        auto renderers = world.findAllOfType<MeshRenderer>();
        queue.build(renderers, Frustum::fromMatrix(vp), camera.transform().position(),
                    camera.transform().forward());
        benchmark::DoNotOptimize(queue.opaque().data());
    }
    state.counters["visible"] = static_cast<double>(queue.opaque().size());
}
BENCHMARK(BM_CullAndSort)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ks
