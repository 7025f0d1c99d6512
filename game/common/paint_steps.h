#pragma once
// The paint steps the garage's paint shop, the garage's fitting and the ride's bike spawner all take:
// reading a saved colour for display, painting renderers found by tag or name, and showing a sticker.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "game/common/keys.h"

namespace ks {

class Material;
class MeshRenderer;
class Object;
class PreferenceStore;
class World;

/// The saved colour of `surface` on bike `bike` as drawn: components 1, 3, 2 as red, green, blue,
/// alpha 1. A component that is not a number or lies outside 0 to 1 is drawn clamped (not a number as
/// 0) and logged; the saved value itself is left alone.
Vec4 savedColour(const PreferenceStore& prefs, int bike, keys::Surface surface);
/// The saved component (1 red, 2 blue, 3 green) of `surface` on bike `bike` as stored; absent reads 0.
float savedComponent(const PreferenceStore& prefs, int bike, keys::Surface surface, int component);

/// Calls `paint` on the renderer of every object tagged `tag` that has one; `found` keeps the objects
/// of the search, renderer or not.
void forEachTagged(World& world, std::string_view tag, std::vector<Handle<Object>>& found,
                   const std::function<void(MeshRenderer&)>& paint);
/// Gives the first material slot of every renderer tagged `tag` the material `paint`; `found` keeps
/// the objects of the search.
void paintTagged(World& world, std::string_view tag, const std::shared_ptr<Material>& paint,
                 std::vector<Handle<Object>>& found);
/// Gives the renderer of the object `name` a new list of `slots` material slots, every one `paint`.
void paintSlots(World& world, std::string_view name, int slots, const std::shared_ptr<Material>& paint);
/// The bike whose fairing has the multi-material pieces below.
inline constexpr int kPanelledFairingBike = 15;
/// A fairing piece of several material slots: its object and how many slots its renderer has.
struct FairingPiece {
    std::string_view name;
    int slots;
};
inline constexpr FairingPiece kPanelledFairingPieces[] = {
    {"h2r tankki", 3}, {"h2r etukate", 4}, {"ksk ninj00", 5}};
/// The pieces of kPanelledFairingPieces, every slot `paint`.
void paintPanelledFairing(World& world, const std::shared_ptr<Material>& paint);
/// The bike whose fairing is one five-slot frame piece ("chassis333" in the garage, "chassis" on the
/// ride) instead of tagged body meshes.
inline constexpr int kFramedFairingBike = 8;

/// Switches on sticker `sticker` (child sticker - 1 of "stickerparent"); 0 or out of range shows none.
void showSticker(World& world, int sticker);

} // namespace ks
