// Time attack's record ghost of 10 minutes (6 000 samples) written and committed to the save file in
// one frame (at most 30 ms), over an older ghost of the same length; and that frame's commit alone. The
// lap itself: ride_bench.
#include <benchmark/benchmark.h>

#include "engine/prefs/sqlite_preferences.h"
#include "game/modes/timeattack/timeattack.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace ks;

/// The ghost's 42 000 keys set in the store and committed; `commitOnly` times the commit alone.
void saveTenMinuteGhost(benchmark::State& state, bool commitOnly) {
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
        if (commitOnly)
            state.PauseTiming();
        // A new lap: every value of every sample changes.
        shift += 0.5f;
        for (size_t i = 0; i < path.size(); ++i) {
            path.paikat[i] += Vec3(shift, 0.01f * shift, -0.01f * shift);
            path.asennot[i] = glm::normalize(path.asennot[i] * Quat(1.0f, 0.001f * shift, 0.002f, 0.003f));
        }
        saveGhostPath(*store, 6, path);
        if (commitOnly)
            state.ResumeTiming();
        store->commit();
    }
}

void BM_SaveTenMinuteGhost(benchmark::State& state) {
    saveTenMinuteGhost(state, false);
}

void BM_CommitTenMinuteGhost(benchmark::State& state) {
    saveTenMinuteGhost(state, true);
}

} // namespace

BENCHMARK(BM_SaveTenMinuteGhost)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CommitTenMinuteGhost)->Unit(benchmark::kMillisecond);
