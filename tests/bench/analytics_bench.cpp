// An analytics event as a control sends it on the main loop: the tracker reads its values from the save,
// and the local service writes the line to analytics.jsonl (goal: at most 50 µs each).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/world.h"
#include "game/menus/eventtracker.h"
#include "services/analytics/local_analytics.h"
#include "tests/support/temp_dir.h"

namespace {

void BM_AnalyticsEventWithValues(benchmark::State& state) {
    ks::test::TempDir dir;
    auto file = dir / ks::LocalAnalytics::kFileName;
    ks::World world;
    world.addSystem(std::make_unique<ks::LocalAnalytics>(ks::LocalAnalytics::Config{file}));
    ks::eventtracker* tracker = nullptr;
    world.build([&] { tracker = &world.create("eventtracker").addComponent<ks::eventtracker>(); });
    world.prefs().setInt("coins", 12500);
    world.prefs().setInt("mopo", 3);
    for (auto _ : state)
        tracker->send("bikesiin");
    if (std::filesystem::file_size(file) == 0)
        state.SkipWithError("nothing was written");
}

} // namespace

BENCHMARK(BM_AnalyticsEventWithValues)->Unit(benchmark::kMicrosecond);
