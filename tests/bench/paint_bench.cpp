// The paint shop: a colour slider moved (the shared material recoloured) with the frame after it, and
// loading a bike's saved paint onto the turntable bike. Both are our own CPU work: no drawing.
#include <benchmark/benchmark.h>

#include "content/content.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/paint/sliderpaintchange.h"

namespace ks {
namespace {

void openPaintMenu(World& world) {
    world.random().seed(1);
    world.prefs().setInt("newplayergarages", 1);
    world.prefs().setInt(keys::stickerMopo(0), 4);
    world.prefs().setInt(keys::paintMopo(0), 6);
    content::registerAll(world);
    world.loadSceneNow(kGarageScene);
    world.frame(0.0f);
    world.frame(1.0f / 60.0f);
    world.require("openpaintmenu").requireComponentNamed("showoptions2").call("showopti");
    world.require("savepaintbutton").requireComponent<sliderpaintchange>().call("isseat");
    world.frame(1.0f / 60.0f);
}

// Target: at most 1 ms per iteration.
void BM_SliderMoveAndFrame(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<Input>()).setScreen(1280, 720, 96.0f);
    world.addSystem(std::make_unique<UiSystem>());
    openPaintMenu(world);
    Slider& red = world.require("Slider1c").requireComponent<Slider>();
    float v = 0.0f;
    for (auto _ : state) {
        v = v > 0.99f ? 0.0f : v + 0.01f;
        red.value = v;
        runCalls(world, red.onValueChanged, v);
        world.frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_SliderMoveAndFrame)->Unit(benchmark::kMicrosecond);

// Target: at most 0.5 ms per load (a bike with a special paint and a sticker).
void BM_LoadMopedColors(benchmark::State& state) {
    World world;
    world.addSystem(std::make_unique<Input>());
    openPaintMenu(world);
    auto& editor = world.require("savepaintbutton").requireComponent<sliderpaintchange>();
    for (auto _ : state)
        editor.loadmopedcolors();
}
BENCHMARK(BM_LoadMopedColors)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ks
