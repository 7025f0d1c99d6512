// Time attack's record ghost of 10 minutes (6 000 samples) written and committed to the save file in
// one frame (at most 30 ms), over an older ghost of the same length. The lap itself: ride_bench.
#include <benchmark/benchmark.h>

#include "engine/prefs/sqlite_preferences.h"
#include "game/modes/timeattack/timeattack.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace ks;

void BM_SaveTenMinuteGhost(benchmark::State& state) {
    ks::test::TempDir dir;
    auto store = SqlitePreferences::open(dir / "save.db").store;
    if (!store) {
        state.SkipWithError("cannot open a save file");
        return;
    }
    GhostPath path;
    for (int i = 0; i < 6000; ++i) {
        path.paikat.emplace_back(static_cast<float>(i) * 2.5f, 0.9f, 0.01f * static_cast<float>(i % 7));
        path.asennot.push_back(glm::normalize(Quat(1.0f, 0.0f, 0.001f * static_cast<float>(i % 11), 0.0f)));
    }
    saveGhostPath(*store, 6, path);
    store->commit();
    float shift = 0.0f;
    for (auto _ : state) {
        shift += 0.5f;
        for (Vec3& p : path.paikat)
            p.x += shift;
        saveGhostPath(*store, 6, path);
        store->commit();
    }
}

} // namespace

BENCHMARK(BM_SaveTenMinuteGhost)->Unit(benchmark::kMillisecond);
