// The drag heats: a whole race day of three heats, headless and as fast as it goes, from start to exit
// (100 s of game time, so 200 ms is 500 times faster than real time); and the opponent's bike built
// with its look: placed, painted and fitted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/systems.h"
#include "content/content.h"
#include "game/common/keys.h"
#include "game/modes/drag/enemyspawn.h"
#include "tests/support/process.h"

namespace {

using namespace ks;

constexpr float kFrame = 1.0f / 60.0f;

/// The save a Rookie race day starts from.
const char* const kRaceDaySave[] = {
    "int:playerisin=2",   "int:run=0",           "int:enemylist0=19", "int:enemylist1=20",
    "int:enemylist2=21",  "int:enemylist3=30",   "int:day=2",         "int:arvospeed=120",
    "int:arvoacc=60",     "int:arvodura=100",    "int:eka=1",         "int:ekavastuss=1",
    "int:ekavastuss2=1",  "int:ekavastuss3=1",   "int:ekavastuss4=1", "int:ekavastuss4a=1",
    "int:ekavastuss4b=1", "float:besttime8=666", "float:reaction=1",
};

/// Each heat: start, brake on, rev, let go at the green light, ride to the finish.
std::string raceDayScript() {
    std::ostringstream s;
    for (float at : {0.5f, 33.5f, 66.5f})
        s << at << " click nextroundbutton\n"
          << at + 2.0f << " keydown Left\n"
          << at + 8.5f << " keydown Right\n"
          << at + 10.05f << " keyup Left\n"
          << at + 30.0f << " keyup Right\n";
    return s.str();
}

int raceDay(const std::filesystem::path& dir) {
    std::vector<std::string> args = {KS_KICKSTAND,
                                     "--headless",
                                     "--fast",
                                     "--scene",
                                     "ride",
                                     "--seconds",
                                     "100",
                                     "--seed",
                                     "1",
                                     "--script",
                                     (dir / "day.txt").string(),
                                     "--data-dir",
                                     (dir / "data").string()};
    for (const char* set : kRaceDaySave) {
        args.emplace_back("--set");
        args.emplace_back(set);
    }
    pid_t pid = ks::test::startProcess(args, {.out = "/dev/null", .err = "/dev/null"});
    return pid < 0 ? -1 : ks::test::waitForExit(pid);
}

void BM_RaceDayHeadless(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-drag-bench-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "day.txt") << raceDayScript();
    for (auto _ : state) {
        // A fresh save each time, so every run rides the same three heats.
        std::filesystem::remove_all(dir / "data");
        if (raceDay(dir) != 0) {
            state.SkipWithError("kickstand did not exit with 0");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RaceDayHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The ride scene of a race day, the opponent's first bike already built.
struct RaceDayRide {
    World world;
    app::Options options;
    std::ostringstream watch;
    enemyspawn* builder = nullptr;

    RaceDayRide() {
        options.headless = true;
        content::registerAll(world);
        app::installSystems(world, options, {}, watch);
        PreferenceStore& p = world.prefs();
        p.setInt("playerisin", 2);
        for (int k = 0; k < 4; ++k)
            p.setInt(keys::enemyList(k), k == 3 ? 30 : 19 + k);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
        world.advance(0.5f);
        builder = &world.require("enemyspawn").requireComponent<enemyspawn>();
        // A fitted rim shows when the last stage has run.
        builder->rims[18] = 5;
        builder->chasis[18] = 4;
        builder->motor[18] = 3;
    }

    bool fitted() {
        Object* wheel = world.find("WheelBack1a");
        return wheel && wheel->transform().child(5).object().activeSelf();
    }
};

// The timed part is the build and the frames in which its two stages run (whole frames of the ride,
// so an upper bound of the build's own work); the frames between the stages are not timed.
void BM_OpponentBikeWithLook(benchmark::State& state) {
    RaceDayRide ride;
    for (auto _ : state) {
        ride.builder->spawnenemy();
        ride.builder->respawns.clear();
        state.PauseTiming();
        ride.world.advance(0.09f, kFrame);
        state.ResumeTiming();
        while (ride.builder->respawns.empty())
            ride.world.frame(kFrame);
        state.PauseTiming();
        ride.world.advance(0.07f, kFrame);
        state.ResumeTiming();
        while (!ride.fitted())
            ride.world.frame(kFrame);
    }
}
BENCHMARK(BM_OpponentBikeWithLook)->Unit(benchmark::kMillisecond);

} // namespace
