// The parts shop: the fitting of all 17 slots of a fully fitted bike (with the frame it runs in), and
// one variant preview with its look, description and statistics. Goal: each at most 1 ms.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "engine/input/input.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/parts/selectparts.h"
#include "game/garage/parts/showpartsselect.h"

namespace ks {
namespace {

// Bike 8 (twin rims, the five-part frame) owned with every slot at variant 5: all carbon.
void openFittedGarage(World& world) {
    world.random().seed(1);
    PreferenceStore& p = world.prefs();
    p.setInt("varit", 1);
    p.setInt("newplayergarages", 1);
    p.setInt("mopo", 8);
    p.setInt(keys::unlocked(8), 1);
    for (int s = 1; s <= kSlotCount; ++s) {
        p.setInt(keys::parts(8, s), 5);
        p.setInt(keys::partsPaid(8, s, 5), 1);
    }
    content::registerAll(world);
    world.loadSceneNow(kGarageScene);
    world.frame(0.0f);
    world.advance(0.3f);
}

void BM_FitAllSlots(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<Input>());
    openFittedGarage(world);
    auto& shop = world.require("savepartsbutton").requireComponent<saveparts>();
    for (auto _ : state) {
        shop.loadpartss();
        world.frame(saveparts::kFitDelay + 0.01f);
    }
}
BENCHMARK(BM_FitAllSlots)->Unit(benchmark::kMicrosecond);

// The rear rim: its child, both rims' carbon or plain look, the rear parts realigned, the statistics.
void BM_VariantPreview(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<Input>());
    openFittedGarage(world);
    world.require("slotbutton2").requireComponent<showpartsselect>().selectpartss();
    selectparts* buttons[kVariantCount];
    for (int n = 1; n <= kVariantCount; ++n)
        buttons[n - 1] = &world.require("buyparts" + std::to_string(n)).requireComponent<selectparts>();
    int n = 0;
    for (auto _ : state) {
        buttons[n]->select2();
        n = (n + 1) % kVariantCount;
    }
}
BENCHMARK(BM_VariantPreview)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ks
