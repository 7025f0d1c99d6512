// bikespawn: the saved look on a freshly built bike (parts, carbon, rear wheel, colours, special
// paint, sticker) and its refit once a replaced bike is gone.
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/bike_table.h"
#include "game/common/keys.h"
#include "game/common/paint_steps.h"
#include "game/common/part_slots.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/ride/bikespawn.h"
#include "game/ride/names.h"

namespace ks {

namespace {

/// The holders that only switch their variant, in the order they are shown.
constexpr std::pair<int, std::string_view> kPlainHolders[] = {
    {3, "parts3"}, {4, "parts4"}, {9, "putkenpaikka"}, {6, "chassisparent"}, {10, "nitronpaikka"},
};
// Kept out of kPlainHolders because showParts switches this holder after the turbo.
constexpr std::pair<int, std::string_view> kShockHolder{5, "iskarinpaikka"};

/// Where a surface's colour is saved and which shared material it tints.
struct Tint {
    keys::Surface surface;
    // A pointer to member, so the table can be constexpr and each bikespawn resolves it to its own
    // material with this->*.
    std::shared_ptr<Material> bikespawn::*material;
};
constexpr Tint kTints[] = {
    {keys::Surface::Chassis, &bikespawn::chassismaterial}, {keys::Surface::Rim1, &bikespawn::vanne1material},
    {keys::Surface::Rim2, &bikespawn::vanne2material},     {keys::Surface::Body, &bikespawn::bodymaterial},
    {keys::Surface::Seat, &bikespawn::seatmaterial},
};

void paintRenderersOf(Object& o, const std::shared_ptr<Material>& paint) {
    for (MeshRenderer* r : o.getComponentsInChildren<MeshRenderer>(true))
        r->setMaterial(paint);
}

} // namespace

// readParts comes before showParts so that paidparts holds the saved variants before the parts are
// switched.
void bikespawn::changeparts() {
    world().require(ride::kSkidmarks).requireComponentNamed(ride::kSkidmarksClass).call(ride::kClearMarks);
    readParts();
    showParts();
    colorize();
}

// Tints the shared materials and not single renderers, so a renderer that was given carbon or a
// special paint is not recoloured through them. Surfaces in carbon and materials that are not set
// are skipped.
void bikespawn::colorize() {
    if (!bikeInRange())
        return;
    // One carbon rim is enough to leave both rim materials untinted: with carbon on the rear rim
    // only, Rim1 and Rim2 are both skipped.
    bool rimCarbon = carbonAt(kFrontRimSlot) || carbonAt(kRearRimSlot);
    for (const Tint& t : kTints) {
        bool skip = (t.surface == keys::Surface::Chassis && carbonAt(kChassisSlot)) ||
                    ((t.surface == keys::Surface::Rim1 || t.surface == keys::Surface::Rim2) && rimCarbon) ||
                    (t.surface == keys::Surface::Body && carbonAt(kFairingSlot));
        const std::shared_ptr<Material>& m = this->*t.material;
        if (skip || !m)
            continue;
        m->colour = savedColour(world().prefs(), moponumero, t.surface);
    }
}

void bikespawn::tarratmyohas() {
    startRoutine(refit());
}

// Repeats the steps that find their objects by name or tag, since during the build such a lookup
// can still meet the replaced bike. The variants are not read from the save again.
Routine bikespawn::refit() {
    co_await wait(kRefitDelay);
    // paintSpecial does not check for carbon itself, so its callers must, or the special paint
    // would cover a carbon fairing.
    if (!carbonAt(kFairingSlot))
        paintSpecial();
    showSticker();
    showParts();
    colorize();
}

bool bikespawn::bikeInRange() const {
    return bikeModelOf(moponumero).has_value();
}

void bikespawn::readParts() {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        paidparts[static_cast<size_t>(slot - 1)] = savedVariant(slot);
}

// Falls back to 1 for a bike outside the table; switchVariant leaves the holder as built for that
// value.
int bikespawn::savedVariant(int slot) const {
    return bikeInRange() ? fittedVariant(world().prefs(), moponumero, slot) : 1;
}

void bikespawn::showParts() {
    showFrontRim();
    showChassisCarbon();
    showFairingCarbon();
    showRearRim();
    for (auto [slot, holder] : kPlainHolders)
        switchVariant(holder, variantOf(slot));
    showTurbo();
    switchVariant(kShockHolder.second, variantOf(kShockHolder.first));
    placeRearWheel();
}

void bikespawn::showFrontRim() {
    switchVariant("parts1", variantOf(kFrontRimSlot));
    if (!carbonAt(kFrontRimSlot))
        return;
    paintRenderersOf(world().require("vannekehaetu"), carbon());
    carbonChildren("parts1");
}

void bikespawn::showChassisCarbon() {
    if (carbonAt(kChassisSlot))
        paintTagged("chassis", carbon());
}

// Every bike gets carbon on what is tagged "body". Two models need more: the framed one also has a
// slot on "chassis" painted, the panelled one its separate panels.
void bikespawn::showFairingCarbon() {
    if (!carbonAt(kFairingSlot))
        return;
    if (moponumero == kFramedFairingBike) {
        paintTagged("body", carbon());
        paintSlots(world(), "chassis", 5, carbon());
    } else if (moponumero == kPanelledFairingBike) {
        paintPanelledFairing(world(), carbon());
        paintTagged("body", carbon());
    } else {
        paintTagged("body", carbon());
    }
}

void bikespawn::showRearRim() {
    switchVariant("parts2", variantOf(kRearRimSlot));
    if (!carbonAt(kRearRimSlot))
        return;
    carbonChildren("parts2");
    // The rear rim's carbon also covers the children of "parts4", whichever of them is shown.
    carbonChildren("parts4");
}

// The holder has just two states, so any variant above 1 shows child 1; a variant of 3 does not
// select child 2 as switchVariant would.
void bikespawn::showTurbo() {
    if (variantOf(kTurboSlot) <= 1)
        return;
    Transform& holder = world().require("turbonpaikka").transform();
    holder.child(0).object().setActive(false);
    holder.child(1).object().setActive(true);
}

// Moves the wheel and its collider, two separate objects, to the marker's world x and keeps their
// own y and z. With the marker at x = 12, a wheel at (10, 1, 5) goes to (12, 1, 5).
void bikespawn::placeRearWheel() {
    float x = world().require("takarenkaanpaikka").transform().position().x;
    for (std::string_view name : {"WheelBack", "WheelBackWheelCollider"}) {
        Transform& wheel = world().require(name).transform();
        Vec3 at = wheel.position();
        wheel.setPosition(Vec3(x, at.y, at.z));
    }
}

void bikespawn::paintSpecial() {
    if (!bikeInRange())
        return;
    int p = savedSpecialPaint(world().prefs(), moponumero);
    if (p == 0)
        return;
    // Saved paints count from 1 because 0 means none: a saved 3 picks specialpaint[2]. The saved
    // number must not exceed the paints held.
    const std::shared_ptr<Material>& paint = specialpaint[static_cast<size_t>(p - 1)];
    if (moponumero == kPanelledFairingBike)
        paintPanelledFairing(world(), paint);
    paintTagged("body", paint);
}

void bikespawn::showSticker() {
    if (!bikeInRange())
        return;
    // The ks:: is needed: inside the class the member of the same name hides the free function.
    ks::showSticker(world(), savedSticker(world().prefs(), moponumero));
}

// Variants count from 1 and child 0 is variant 1, so variant 3 turns child 0 off and child 2 on.
// Only child 0 is ever turned off, so this expects a fresh model or the variant already shown, as
// in refit.
void bikespawn::switchVariant(std::string_view holder, int variant) {
    if (variant <= 1)
        return;
    Transform& h = world().require(holder).transform();
    h.child(0).object().setActive(false);
    h.child(variant - 1).object().setActive(true);
}

// Paints every variant, shown or not, so it does not matter whether the holder is switched before
// or after. The holder needs at least kVariantCount children.
void bikespawn::carbonChildren(std::string_view holder) {
    Transform& h = world().require(holder).transform();
    for (int i = 0; i < kVariantCount; ++i)
        paintRenderersOf(h.child(i).object(), carbon());
}

void bikespawn::paintTagged(std::string_view tag, const std::shared_ptr<Material>& paint) {
    ks::paintTagged(world(), tag, paint, respawns);
}

} // namespace ks
