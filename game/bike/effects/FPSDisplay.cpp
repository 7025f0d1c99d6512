/*
 * Smooths the unscaled frame time in update and draws it as text in onGui, with label doing the
 * formatting. It draws nothing when the world has no UiSystem.
 */
#include "game/bike/effects/FPSDisplay.h"

#include "engine/core/world.h"
#include "engine/ui/gui.h"
#include "engine/ui/ui_system.h"
#include "game/common/number_format.h"

namespace ks {

void FPSDisplay::describe(Describe<FPSDisplay>& d) {
    d.name("FPSDisplay").field("deltaTime", &FPSDisplay::deltaTime);
}

// Real frame time, so the overlay still measures frames while the game is paused.
void FPSDisplay::update() {
    // From 0, steady 20 ms frames give 2 ms, then 3.8 ms, so the reading takes some dozens of
    // frames to settle.
    deltaTime += (world().unscaledDeltaTime() - deltaTime) * kSmoothing;
}

void FPSDisplay::onGui() {
    const UiSystem* ui = world().system<UiSystem>();
    if (!ui)
        return;
    Vec2 screen = ui->screenSize(world());
    int w = static_cast<int>(screen.x);
    int h = static_cast<int>(screen.y);
    // Integer pixel sums: a height of 1080 gives top 360 and font size 54.
    gui::Rect rect{0.0f, static_cast<float>(h / 3), static_cast<float>(w), static_cast<float>(h * 2 / 100)};
    gui::Style style;
    style.fontSize = h * 2 / 40;
    style.colour = Vec4(1.0f, 0.0f, 0.0f, 1.0f);
    style.alignment = TextAnchor::UpperLeft;
    gui::label(world(), rect, label(), style);
}

std::string FPSDisplay::label() const {
    float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
    return formatNumber(deltaTime * 1000.0f, "0.0") + " ms (" + formatNumber(fps, "0.") + " fps)";
}

} // namespace ks
