// Saved-game commits on a real file: a usual frame (20 writes) and the largest burst (5 000 writes).
#include <benchmark/benchmark.h>

#include "engine/prefs/sqlite_preferences.h"
#include "tests/engine/prefs/temp_dir.h"

namespace {

// Times frames of setInt and setFloat calls, each frame ended by one commit, on a store in a
// temporary folder. The keys are built before the timed loop, so string building stays out of the
// result.
void commitFrames(benchmark::State& state) {
    const int writes = static_cast<int>(state.range(0));
    ks::test::TempDir dir;
    auto store = ks::SqlitePreferences::open(dir / "save.db").store;
    if (!store) {
        state.SkipWithError("cannot open a save file");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < writes; ++i)
        keys.push_back(std::to_string(i % 20) + "chassiscolor" + std::to_string(i));
    int frame = 0;
    for (auto _ : state) {
        // Each value derives from this counter, so a frame writes new values instead of repeating
        // the last ones: frame 3 stores 3 at even i and about 0.3 at odd i.
        ++frame;
        for (int i = 0; i < writes; ++i) {
            if (i % 2)
                store->setFloat(keys[static_cast<std::size_t>(i)], static_cast<float>(frame) * 0.1f);
            else
                store->setInt(keys[static_cast<std::size_t>(i)], frame);
        }
        store->commit();
    }
    state.SetItemsProcessed(state.iterations() * writes);
}

} // namespace

BENCHMARK(commitFrames)->Arg(20)->Arg(5000)->Unit(benchmark::kMillisecond);
