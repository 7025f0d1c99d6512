// The bike spawner in the game's ride scene: a bike built with a full look (model, parts with carbon,
// special paint, sticker, colours), and a whole respawn frame (clean-up, build, destroys at its end).
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "app/options.h"
#include "app/systems.h"
#include "content/content.h"
#include "game/common/keys.h"
#include "game/ride/bikespawn.h"

namespace {

using namespace ks;

constexpr float kFrame = 1.0f / 60.0f;

/// The ride scene on bike 15 with every slot fitted, paint 3 and sticker 4.
struct SpawnRide {
    World world;
    app::Options options;
    std::ostringstream watch;
    bikespawn* spawner = nullptr;

    SpawnRide() {
        options.headless = true;
        content::registerAll(world);
        app::installSystems(world, options, {}, watch);
        PreferenceStore& p = world.prefs();
        p.setInt("mopo", 15);
        for (int slot = 1; slot <= 17; ++slot)
            p.setInt(keys::parts(15, slot), slot == 17 ? 1 : 5);
        p.setInt(keys::paintMopo(15), 3);
        p.setInt(keys::stickerMopo(15), 4);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
        world.frame(0.0f);
        spawner = &world.require("bikespawn").requireComponent<bikespawn>();
    }
};

void BM_BuildBikeWithLook(benchmark::State& state) {
    SpawnRide ride;
    for (auto _ : state) {
        ride.spawner->restartmopo();
        state.PauseTiming();
        ride.world.frame(kFrame);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildBikeWithLook)->Unit(benchmark::kMillisecond);

void BM_RespawnFrame(benchmark::State& state) {
    SpawnRide ride;
    for (auto _ : state) {
        ride.spawner->restartmopo();
        ride.world.frame(kFrame);
    }
}
BENCHMARK(BM_RespawnFrame)->Unit(benchmark::kMillisecond);

} // namespace
