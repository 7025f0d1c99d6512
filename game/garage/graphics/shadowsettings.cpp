/*
 * Applies the ride's graphics level to the text, the main light, the sky light and the
 * reflections. The sky light depends on the weather, which is read by name from the league referee
 * only for High, so Low does not need the referee.
 */
#include "game/garage/graphics/shadowsettings.h"

#include "engine/core/world.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"

namespace ks {

namespace {

/// Skies 0 to 10 are the first kind, 11 to 14 the second.
constexpr int kLastFirstKindSky = 10;

} // namespace

void shadowsettings::describe(Describe<shadowsettings>& d) {
    d.name("shadowsettings").inherit<GraphicsButton>();
}

void shadowsettings::applyLevel(bool high) {
    World& w = world();
    garage::setText(w, garage::kGraphicsText, levelText(high));
    setLightShadows(w, garage::kMainLight, high);
    int weather = 0;
    if (high) {
        auto value = garage::componentOn(w, garage::kLeague, garage::kLeagueWeatherClass)
                         .getField(garage::kLeagueWeather);
        // A field that is absent or not an int counts as weather 0, a sky of the first kind.
        weather = value && std::holds_alternative<int>(*value) ? std::get<int>(*value) : 0;
    }
    showSkyLight(w, weather, high);
    showReflections(w, high);
}

void showSkyLight(World& world, int weather, bool high) {
    Transform& camera = world.require(garage::kMainCamera).transform();
    // Both children are set on every call, so the light of an earlier sky cannot stay on beside
    // the new one.
    camera.child(0).object().setActive(high && weather <= kLastFirstKindSky);
    camera.child(1).object().setActive(high && weather > kLastFirstKindSky);
}

} // namespace ks
