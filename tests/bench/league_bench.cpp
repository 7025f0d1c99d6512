// The league and the ladder in the garage: filling all 20 places and deciding the other four
// series, building the four ladder lists (400 rows), and opening the statistics window.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/common/ranges.h"
#include "game/modes/league/draggamelogic.h"

namespace ks {
namespace {

void openGarage(World& world) {
    world.random().seed(1);
    world.prefs().setInt("varit", 1);
    world.prefs().setInt("newplayergarages", 1);
    world.prefs().setInt("ekakisa", 1);
    world.prefs().setInt("ekakisaa", 1);
    world.addSystem(std::make_unique<Input>()).setScreen(1280, 720, 96.0f);
    world.addSystem(std::make_unique<UiSystem>());
    content::registerAll(world);
    world.loadSceneNow(kGarageScene);
    world.frame(0.0f);
}

void press(World& world, const char* button) {
    runCalls(world, world.require(button).requireComponent<Button>().onClick);
}

// Each iteration: a fill with the player in Medium, turn by turn, and the race-day start that pays
// the other four series and stores the day (the scene load it asks for never runs).
void BM_LeagueFillAndRaceDay(benchmark::State& state) {
    World world;
    openGarage(world);
    draggamelogic& league = world.require("gamelogic").requireComponent<draggamelogic>();
    for (auto _ : state) {
        league.taytasarjat();
        league.into(3);
        for (int turn = 0; turn < 25; ++turn)
            league.tayta(turn % kSeriesCount + 1);
        league.aloitapelit();
    }
}
// No frame runs between the iterations (it would load the ride): each leaves a loading icon behind,
// so the count is bounded.
BENCHMARK(BM_LeagueFillAndRaceDay)->Unit(benchmark::kMicrosecond)->Iterations(2000);

void BM_FourLadderLists(benchmark::State& state) {
    World world;
    openGarage(world);
    for (auto _ : state)
        for (const char* list : {"ladderbutton1", "ladderbutton2", "ladderbutton3", "ladderbutton4"})
            press(world, list);
}
BENCHMARK(BM_FourLadderLists)->Unit(benchmark::kMillisecond);

void BM_StatisticsWindow(benchmark::State& state) {
    World world;
    openGarage(world);
    world.prefs().setInt("totalplays", 9);
    world.prefs().setInt("totalwins", 3);
    for (auto _ : state)
        press(world, "mystatsbutton");
}
BENCHMARK(BM_StatisticsWindow)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ks
