#include "game/garage/graphics/graphics_level.h"

#include "engine/render/light.h"
#include "game/garage/names.h"

namespace ks {

void defaultGraphicsLevel(World& world) {
    if (!world.prefs().hasKey("shadow2"))
        world.prefs().setInt("shadow2", 1);
}

int switchedGraphicsLevel(int shadowison) {
    return shadowison != 0 ? 0 : 1;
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
