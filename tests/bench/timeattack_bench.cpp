// Time attack: a 60 s lap at full gas, headless and as fast as it goes (120 ms is 500 times faster than
// real time); and a record ghost of 10 minutes (6 000 samples) written and committed in one frame
// (at most 30 ms), over an older ghost of the same length.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/prefs/sqlite_preferences.h"
#include "game/modes/timeattack/timeattack.h"
#include "tests/prefs/temp_dir.h"
#include "tests/support/process.h"

namespace {

using namespace ks;

int lap(const std::filesystem::path& dir) {
    std::vector<std::string> args = {KS_KICKSTAND,
                                     "--headless",
                                     "--fast",
                                     "--scene",
                                     "ride",
                                     "--seconds",
                                     "60",
                                     "--seed",
                                     "1",
                                     "--script",
                                     (dir / "lap.txt").string(),
                                     "--data-dir",
                                     (dir / "data").string(),
                                     "--set",
                                     "int:maa=1",
                                     "--set",
                                     "int:arvospeed=120",
                                     "--set",
                                     "int:arvoacc=60"};
    pid_t pid = ks::test::startProcess(args, {.out = "/dev/null", .err = "/dev/null"});
    return pid < 0 ? -1 : ks::test::waitForExit(pid);
}

void BM_TimeAttackLapHeadless(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-timeattack-bench-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "lap.txt") << "1.5 press Gas\n";
    for (auto _ : state) {
        std::filesystem::remove_all(dir / "data");
        if (lap(dir) != 0) {
            state.SkipWithError("kickstand did not exit with 0");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}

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

BENCHMARK(BM_TimeAttackLapHeadless)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveTenMinuteGhost)->Unit(benchmark::kMillisecond);
