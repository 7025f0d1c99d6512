// The ride world's figures: a minute of free ride with its traffic, police and props, headless from
// start to exit (real time is 60 s: 200 ms is 300 times faster), and one re-plan of the police car's
// path to a bike on its road network.
#include "content/content.h"
#include "content/data/world_road.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_world.h"
#include "tests/bench/headless_run.h"
#include "tests/support/headless_game.h"

namespace {

void BM_FreeRideAMinuteHeadless(benchmark::State& state) {
    // Under 70 km/h: the police lets it by, so the whole minute is ridden.
    ks::bench::timeHeadlessRuns(state, "60", "0.5 keydown Right\n",
                                {"int:playerisin=0", "int:maa=999", "int:arvospeed=60", "int:arvoacc=60"});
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
