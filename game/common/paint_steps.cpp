/*
 * Turns saved colour components into drawable colours and puts materials on the scene's renderers.
 * Tagged objects without a renderer are skipped, while the painters by name require both the
 * object and its renderer. Every painted slot receives the same shared material, not a copy of its
 * own.
 */
#include "game/common/paint_steps.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/ranges.h"

namespace ks {

namespace {

float forDisplay(float v, const std::string& key) {
    if (std::isfinite(v) && v >= 0.0f && v <= 1.0f)
        return v;
    log::warn("saved colour {} = {} lies outside 0-1; drawn clamped", key, v);
    // NaN is handled apart because it compares false with both limits and clamp would not turn it
    // into 0. Otherwise -0.2 becomes 0 and 1.7 becomes 1.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

} // namespace

float savedComponent(const PreferenceStore& prefs, int bike, keys::Surface surface, int component) {
    return prefs.getFloat(keys::colour(bike, surface, component));
}

Vec4 savedColour(const PreferenceStore& prefs, int bike, keys::Surface surface) {
    auto c = [&](int component) {
        return forDisplay(savedComponent(prefs, bike, surface, component),
                          keys::colour(bike, surface, component));
    };
    // Saved as red, blue, green; read in the order 1, 3, 2.
    float red = c(1), green = c(3), blue = c(2);
    return Vec4(red, green, blue, 1.0f);
}

void forEachTagged(World& world, std::string_view tag, std::vector<Handle<Object>>& found,
                   const std::function<void(MeshRenderer&)>& paint) {
    found.clear();
    for (Object* o : world.findAllWithTag(tag)) {
        found.emplace_back(*o);
        if (auto* r = o->getComponent<MeshRenderer>())
            paint(*r);
    }
}

void paintTagged(World& world, std::string_view tag, const std::shared_ptr<Material>& paint,
                 std::vector<Handle<Object>>& found) {
    forEachTagged(world, tag, found, [&](MeshRenderer& r) {
        // front() on an empty list is undefined, so a renderer without slots gets its first one
        // here; further slots keep their materials.
        if (r.materials.empty())
            r.materials.push_back(paint);
        else
            r.materials.front() = paint;
    });
}

void paintSlots(World& world, std::string_view name, int slots, const std::shared_ptr<Material>& paint) {
    // assign replaces the whole list, so `slots` has to match the renderer's slot count.
    world.require(name).requireComponent<MeshRenderer>().materials.assign(static_cast<std::size_t>(slots),
                                                                          paint);
}

void paintPanelledFairing(World& world, const std::shared_ptr<Material>& paint) {
    for (const FairingPiece& piece : kPanelledFairingPieces)
        paintSlots(world, piece.name, piece.slots, paint);
}

void showSticker(World& world, int sticker) {
    if (sticker < 1 || sticker > kStickerCount)
        return;
    // Sticker 3 is child 2. This only switches on; a sticker shown earlier stays on until other
    // code hides it.
    world.require("stickerparent").transform().child(sticker - 1).object().setActive(true);
}

} // namespace ks
