/*
 * Runs the graphics switch that both scenes share, with the saved "shadow2" as the state that
 * decides. Start and change both end in findparts, whose routine waits, reads the setting again
 * and hands it to the subclass's applyLevel. The free functions at the end are steps for those
 * overrides.
 */
#include "game/garage/graphics/graphics_level.h"

#include "engine/core/world.h"
#include "engine/render/light.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"

namespace ks {

void GraphicsButton::describe(Describe<GraphicsButton>& d) {
    d.name("GraphicsButton")
        .field("shadowison", &GraphicsButton::shadowison)
        .method("findparts", &GraphicsButton::findparts)
        .method("change", &GraphicsButton::change);
}

void GraphicsButton::start() {
    // Only a missing key gets the default; a saved 0 means Low and has to survive.
    if (!world().prefs().hasKey("shadow2"))
        world().prefs().setInt("shadow2", 1);
    call("findparts");
}

void GraphicsButton::findparts() {
    startRoutine(apply());
}

void GraphicsButton::change() {
    shadowison = shadowison != 0 ? 0 : 1;
    garage::setText(world(), garage::kGraphicsText, levelText(shadowison == 1));
    // Must be saved before the apply runs, which reads the level from the store and overwrites the
    // field.
    world().prefs().setInt("shadow2", shadowison);
    call("findparts");
}

// Each apply takes the level saved at its own moment, so of several waiting the last switch decides.
Routine GraphicsButton::apply() {
    co_await wait(applyDelay());
    shadowison = world().prefs().getInt("shadow2");
    applyLevel(shadowison == 1);
}

void setLightShadows(World& world, std::string_view lightName, bool on) {
    Light& light = world.require(lightName).requireComponent<Light>();
    light.shadows = on ? ShadowType::Soft : ShadowType::None;
    if (on)
        light.shadowResolution = ShadowResolution::Medium;
}

void showReflections(World& world, bool on) {
    world.require(garage::kReflections).transform().child(0).object().setActive(on);
}

} // namespace ks
