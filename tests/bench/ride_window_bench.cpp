// The ride scene in a shown 1280 x 720 window, as the game draws it (sky, course, bike and rider with their
// shadow, the HUD), gas held and the rider leaning back: frames per second, and the whole process's CPU per
// frame, all threads together (a software rasteriser such as llvmpipe draws on threads of its own). Without
// a display, `make bench` runs it under xvfb-run; v-sync is off, so the frames are not held to a refresh.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "app/run.h"
#include "engine/input/input.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/window.h"
#include "tests/bench/bench_window.h"
#include "tests/support/temp_dir.h"

namespace ks {
namespace {

/// CPU seconds of every thread of this process so far.
double processCpuSeconds() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return seconds(r.ru_utime) + seconds(r.ru_stime);
}

app::Options rideOptions(const test::TempDir& dir) {
    app::Options o;
    // Headless only in that no audio device opens: the window and its renderer are given below.
    o.headless = true;
    o.scene = "ride";
    o.seed = 1;
    o.dataDir = dir / "data";
    o.script = (dir / "ride.txt").string();
    std::ofstream(o.script) << "0.1 press Gas\n0.1 press shiftbutton\n";
    for (const char* set : {"int:arvospeed=150", "int:arvoacc=60"}) {
        std::string error;
        o.sets.push_back(*app::parseSaveEntry(set, error));
    }
    return o;
}

void BM_RideSceneWindowFrame(benchmark::State& state) {
    std::unique_ptr<Window> window = bench::openWindowOrSkip(state, "ride bench");
    if (!window)
        return;
    test::TempDir dir;
    app::Options options = rideOptions(dir);
    app::Backends backends;
    auto renderer = std::make_unique<GlRenderer>(*window);
    GlRenderer& drawn = *renderer;
    backends.renderer = std::move(renderer);
    std::ostringstream out, err;
    app::Run run(options, out, err);
    if (run.start(std::move(backends)) != 0) {
        state.SkipWithError(err.str().c_str());
        return;
    }
    Input* input = run.world().system<Input>();
    auto frame = [&] {
        window->pollEvents(input);
        run.frame(1.0f / 60.0f);
    };
    // Past the start: the bike is released and riding, the sounds and meshes are made and uploaded.
    for (int i = 0; i < 60; ++i)
        frame();
    std::int64_t frames = 0;
    double own = 0.0;
    double cpu = processCpuSeconds();
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        frame();
        own += drawn.stats().cpuSeconds;
        ++frames;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu = processCpuSeconds() - cpu;
    state.counters["fps"] = static_cast<double>(frames) / seconds;
    state.counters["cpu_ms"] = cpu / static_cast<double>(frames) * 1000.0;
    // The drawing thread's own part of it, the GPU's work aside (see RenderStats).
    state.counters["own_cpu_ms"] = own / static_cast<double>(frames) * 1000.0;
    state.counters["draws"] = drawn.stats().drawCalls;
    state.counters["quads"] = drawn.stats().overlayQuads;
    run.finish();
}
// 600 frames are ten seconds of riding at 60 frames a game second: on the course all the way.
BENCHMARK(BM_RideSceneWindowFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(600);

} // namespace
} // namespace ks
