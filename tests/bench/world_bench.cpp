// The ride world's figures: a minute of free ride with its traffic, police and props, headless from
// start to exit (real time is 60 s: 200 ms is 300 times faster), and one re-plan of the police car's
// path to a bike on its road network.
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/data/world_road.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_world.h"
#include "tests/support/headless_game.h"
#include "tests/support/process.h"

namespace {

int freeRide(const std::filesystem::path& dir) {
    // Under 70 km/h: the police lets it by, so the whole minute is ridden.
    std::vector<std::string> args = {KS_KICKSTAND,
                                     "--headless",
                                     "--fast",
                                     "--scene",
                                     "ride",
                                     "--seconds",
                                     "60",
                                     "--seed",
                                     "1",
                                     "--set",
                                     "int:playerisin=0",
                                     "--set",
                                     "int:maa=999",
                                     "--set",
                                     "int:arvospeed=60",
                                     "--set",
                                     "int:arvoacc=60",
                                     "--script",
                                     (dir / "ride.txt").string(),
                                     "--data-dir",
                                     (dir / "data").string()};
    pid_t pid = ks::test::startProcess(args, {.out = "/dev/null", .err = "/dev/null"});
    return pid < 0 ? -1 : ks::test::waitForExit(pid);
}

void BM_FreeRideAMinuteHeadless(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ks-world-bench-XXXXXX").string();
    std::filesystem::path dir = mkdtemp(pattern.data());
    std::ofstream(dir / "ride.txt") << "0.5 keydown Right\n";
    for (auto _ : state)
        if (freeRide(dir) != 0) {
            state.SkipWithError("kickstand did not exit with 0");
            break;
        }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FreeRideAMinuteHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The free ride with its road placed and the police car at home.
struct PoliceOnItsRoad : ks::test::HeadlessGame {
    ks::NavMeshAgent* agent = nullptr;
    PoliceOnItsRoad() {
        world.prefs().setInt("playerisin", 0);
        world.prefs().setInt("arvospeed", 60);
        world.loadSceneNow(ks::content::kRideScene);
        world.advance(1.5f);
        if (ks::Object* car = world.find("policecar"))
            agent = car->getComponent<ks::NavMeshAgent>();
    }
};

void BM_PoliceReplan(benchmark::State& state) {
    static PoliceOnItsRoad ride;
    if (!ride.agent || !ride.agent->setDestination({1000.0f, 0.5f, 0.0f})) {
        state.SkipWithError("the police car has no road to plan on");
        return;
    }
    // The bike's place each frame of a chase: along the road, from one end of the network to the other.
    float x = ks::content::kPoliceRoadFrom + 5.0f;
    for (auto _ : state) {
        x = x > ks::content::kPoliceRoadTo - 5.0f ? ks::content::kPoliceRoadFrom + 5.0f : x + 7.0f;
        benchmark::DoNotOptimize(ride.agent->setDestination({x, 0.5f, 0.0f}));
    }
}
BENCHMARK(BM_PoliceReplan)->Unit(benchmark::kMicrosecond);

} // namespace
