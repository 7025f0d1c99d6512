#include "game/garage/graphics/shadowsettings.h"

#include "game/garage/garage_calls.h"
#include "game/garage/graphics/graphics_level.h"
#include "game/garage/names.h"

namespace ks {

namespace {

constexpr const char* kHigh = "Graphics:\nHigh";
constexpr const char* kLow = "Graphics:\nLow";
/// Skies 0 to 10 are the first kind, 11 to 14 the second.
constexpr int kLastFirstKindSky = 10;

} // namespace

void shadowsettings::describe(Describe<shadowsettings>& d) {
    d.name("shadowsettings")
        .field("shadowison", &shadowsettings::shadowison)
        .method("findparts", &shadowsettings::findparts)
        .method("change", &shadowsettings::change);
}

void shadowsettings::start() {
    defaultGraphicsLevel(world());
    call("findparts");
}

void shadowsettings::findparts() {
    startRoutine(apply());
}

void shadowsettings::change() {
    shadowison = switchedGraphicsLevel(shadowison);
    garage::setText(world(), garage::kGraphicsText, shadowison == 1 ? kHigh : kLow);
    world().prefs().setInt("shadow2", shadowison);
    call("findparts");
}

Routine shadowsettings::apply() {
    co_await wait(kApplyDelay);
    World& w = world();
    shadowison = w.prefs().getInt("shadow2");
    bool high = shadowison == 1;
    garage::setText(w, garage::kGraphicsText, high ? kHigh : kLow);
    setLightShadows(w, garage::kMainLight, high);
    int weather = 0;
    if (high) {
        auto value = garage::componentOn(w, garage::kLeague, "gamelogic").getField("weatheris");
        weather = value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : 0;
    }
    showSkyLight(w, weather, high);
    showReflections(w, high);
}

void showSkyLight(World& world, int weather, bool high) {
    Transform& camera = world.require(garage::kMainCamera).transform();
    camera.child(0).object().setActive(high && weather <= kLastFirstKindSky);
    camera.child(1).object().setActive(high && weather > kLastFirstKindSky);
}

} // namespace ks
