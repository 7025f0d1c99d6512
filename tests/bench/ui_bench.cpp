// UI layout: 200 texts whose contents change every frame, laid out and drawn into the overlay.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/world.h"
#include "engine/render/draw2d.h"
#include "engine/render/null_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace {

// Times UiSystem::paint on a canvas of 200 labels whose strings change before each paint. The
// world is built once and its frame() is not called; setting the strings and clearing the draw
// list fall inside the timing.
void uiTwoHundredTextsRelaidEveryFrame(benchmark::State& state) {
    ks::World world;
    world.addSystem(std::make_unique<ks::NullRenderer>(1280, 720));
    auto& ui = world.addSystem(std::make_unique<ks::UiSystem>());
    ks::Object& canvas = world.create("Canvas");
    canvas.addComponent<ks::Canvas>().referenceResolution = {1280, 720};
    std::vector<ks::Text*> texts;
    for (int i = 0; i < 200; ++i) {
        ks::Object& o = world.create("label" + std::to_string(i), &canvas.transform());
        auto& rect = o.addComponent<ks::RectTransform>();
        rect.place({0, 0}, {0, 0}, {0, 0}, {300, 40});
        // Four columns 320 apart and 50 rows 14 apart: label 7 sits at (960, 14).
        o.transform().setLocalPosition(
            {static_cast<float>(i % 4) * 320.0f, static_cast<float>(i / 4) * 14.0f, 0});
        auto& t = o.addComponent<ks::Text>();
        // Sizes cycle through 14 to 16 and anchors through nine values. As 3 divides 9, an anchor
        // keeps one size: anchor 4 comes with 15.
        t.fontSize = 14 + i % 3;
        t.alignment = static_cast<ks::TextAnchor>(i % 9);
        texts.push_back(&t);
    }
    ks::Draw2D out;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (size_t i = 0; i < texts.size(); ++i)
            texts[i]->text = "Max speed: " + std::to_string(frame + static_cast<int>(i)) + " Km/h";
        out.clear();
        ui.paint(world, out);
        benchmark::DoNotOptimize(out.quads().data());
    }
    // Counts the last frame alone, since the list is cleared before each paint.
    state.counters["quads"] = static_cast<double>(out.quads().size());
}
BENCHMARK(uiTwoHundredTextsRelaidEveryFrame)->Unit(benchmark::kMicrosecond);

} // namespace
