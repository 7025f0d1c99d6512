/*
 * Shows a fitted part by editing the bike's objects: one child of the slot's holder is switched
 * on, and carbon or plain materials are set on the renderers. The two are separate calls,
 * showVariantChild and showSlotLook. The latter picks the objects that belong to a slot and passes
 * them to Look, which carries the carbon choice and the materials for that one call. A piece
 * counts as carbon only when it holds the very material object given as carbon, since pointers are
 * compared.
 */
#include "game/garage/parts/part_looks.h"

#include <string>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/paint_steps.h"
#include "game/common/part_slots.h"
#include "game/garage/names.h"

namespace ks {

namespace {

/// The models with a second front-rim piece.
constexpr int kTwinRims[] = {4, 8};

std::string holderOf(int slot) {
    return "parts" + std::to_string(slot);
}

bool hasTwinRims(int bike) {
    return bike == kTwinRims[0] || bike == kTwinRims[1];
}

/// One slot's look on the objects of one bike.
struct Look {
    bool carbon;
    // Held by reference, so a Look must not outlive the materials given to showSlotLook.
    const PartMaterials& m;

    /// Carbon into every material slot, or the plain material into the slots that show carbon.
    void on(MeshRenderer& r, const std::shared_ptr<Material>& plain, int slots = 1) const {
        if (carbon) {
            // The renderer ends up with exactly this many entries whatever it had before, so a
            // piece with several material slots must be passed its count.
            r.materials.assign(static_cast<std::size_t>(slots), m.carbon);
            return;
        }
        if (!plain)
            return;
        for (auto& material : r.materials)
            if (material == m.carbon)
                material = plain;
    }
    void on(Object& o, const std::shared_ptr<Material>& plain, int slots = 1) const {
        // An object without a renderer is skipped, so callers can pass holder children unchecked.
        if (auto* r = o.getComponent<MeshRenderer>())
            on(*r, plain, slots);
    }
    void onChildren(Transform& holder, const std::shared_ptr<Material>& plain) const {
        // Treats the variant children whether they are shown or not, so the result does not depend
        // on which one is switched on.
        for (int i = 0; i < holder.childCount() && i < kVariantCount; ++i)
            on(holder.child(i).object(), plain);
    }
    /// Child `index` of `t`, when the model has it (only bikes 4 and 8 carry the extra rim pieces).
    void onChild(Transform& t, int index, const std::shared_ptr<Material>& plain) const {
        if (index < t.childCount())
            on(t.child(index).object(), plain);
    }
    void onTagged(World& w, std::string_view tag, const std::shared_ptr<Material>& plain,
                  std::vector<Handle<Object>>& tagged) const {
        forEachTagged(w, tag, tagged, [&](MeshRenderer& r) { on(r, plain); });
    }
};

void frontRim(World& w, int bike, const Look& look) {
    Transform& rim = w.require(holderOf(kFrontRimSlot)).transform();
    look.onChildren(rim, look.m.rim1);
    look.on(w.require("vannekehaetu"), look.m.rim2);
    if (!hasTwinRims(bike))
        return;
    // The extra piece is child 0 of the fifth rim child, so the count is checked before that child
    // is fetched.
    if (rim.childCount() >= kVariantCount)
        look.onChild(rim.child(kVariantCount - 1), 0, nullptr);
    look.on(w.require("vannekehaetu2"), nullptr);
}

void rearRim(World& w, int bike, const Look& look) {
    Transform& rim = w.require(holderOf(kRearRimSlot)).transform();
    Transform& disc = w.require(holderOf(4)).transform();
    look.onChildren(rim, look.m.rim1);
    look.onChildren(disc, look.m.rim2);
    if (!hasTwinRims(bike))
        return;
    // On the disc the extra piece is looked for as child 1 of each variant, not just of the fifth
    // as on the rim.
    for (int i = 0; i < disc.childCount() && i < kVariantCount; ++i)
        look.onChild(disc.child(i), 1, nullptr);
    if (rim.childCount() >= kVariantCount)
        look.onChild(rim.child(kVariantCount - 1), 0, nullptr);
}

void fairings(World& w, int bike, const Look& look, std::vector<Handle<Object>>& tagged) {
    if (bike == kFramedFairingBike) {
        // This bike's fairing is one object with five material slots; returning here skips the tag
        // search and leaves the tagged list as it was.
        look.on(w.require("chassis333"), look.m.body, 5);
        return;
    }
    // These pieces are set by name because each has its own slot count; the tagged pass still
    // follows, as it does for ordinary bikes.
    if (bike == kPanelledFairingBike)
        for (const FairingPiece& piece : kPanelledFairingPieces)
            look.on(w.require(piece.name), look.m.body, piece.slots);
    look.onTagged(w, "body1", look.m.body, tagged);
}

} // namespace

void showVariantChild(World& world, int slot, int variant) {
    Transform& holder = world.require(holderOf(slot)).transform();
    // Switching all five off first means the previous variant need not be known. The holder must
    // have five children, and the variant must not exceed its child count. Variant 3 shows child
    // 2; 0 and 1 both show child 0.
    for (int i = 0; i < kVariantCount; ++i)
        holder.child(i).object().setActive(false);
    holder.child(variant <= 0 ? 0 : variant - 1).object().setActive(true);
}

void showSlotLook(World& world, int bike, int slot, int variant, const PartMaterials& materials,
                  std::vector<Handle<Object>>& tagged) {
    if (!hasCarbonVariant(slot))
        return;
    // Plain variants go through as well, because they may have to remove the carbon left by the
    // variant shown before.
    Look look{isCarbon(slot, variant), materials};
    switch (slot) {
    case kFrontRimSlot:
        frontRim(world, bike, look);
        break;
    case kRearRimSlot:
        rearRim(world, bike, look);
        break;
    case kChassisSlot:
        look.onTagged(world, "chassis", materials.chassis, tagged);
        break;
    // Any other carbon slot is treated as a fairing, so a new carbon slot of a different sort
    // needs its own case.
    default:
        fairings(world, bike, look, tagged);
        break;
    }
}

void alignToRearWheel(World& world, std::initializer_list<std::string_view> names) {
    // Read once before anything moves, so all the parts get the same x even if moving one would
    // shift the place itself.
    float x = world.require(garage::kRearWheelPlace).transform().position().x;
    for (std::string_view name : names) {
        Transform& t = world.require(name).transform();
        Vec3 at = t.position();
        t.setPosition(Vec3(x, at.y, at.z));
    }
}

void alignRearWheelParts(World& world) {
    // The names below spell out these slots by hand; the build stops if one of the four changes
    // without them.
    static_assert(kRearWheelSlots[0] == 2 && kRearWheelSlots[1] == 4 && kRearWheelSlots[2] == 15 &&
                  kRearWheelSlots[3] == 14);
    alignToRearWheel(world, {"parts2", "parts4", "parts15", "parts14"});
}

} // namespace ks
