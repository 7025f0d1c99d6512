/*
 * Composes the shop's texts for the bike parts from a word table and the slot weights. Slots and
 * variants count from 1, the tables from 0. partDescriptions runs through a slot's variants, and
 * each text joins a name, a remark where the part is special, and the effects summed over the
 * steps above stock.
 */
#include "content/garage/part_descriptions.h"

#include "game/common/part_slots.h"

namespace ks::content {

namespace {

struct SlotText {
    const char* caption;
    const char* part;
};

/// Slot s in cell s - 1.
constexpr SlotText kSlots[kSlotCount] = {
    {"Front rim", "front rim"},
    {"Rear rim", "rear rim"},
    {"Front disc", "front brake disc"},
    {"Rear disc", "rear brake disc"},
    {"Fork", "front fork"},
    {"Shock", "rear shock"},
    {"Turbo", "turbo"},
    {"Engine", "engine block"},
    {"Exhaust", "exhaust"},
    {"Nitro", "nitro bottle"},
    {"Chassis", "chassis"},
    {"Intake", "air intake"},
    {"Bars", "handlebar"},
    {"Sprocket", "rear sprocket"},
    {"Caliper", "rear brake caliper"},
    {"Silencer", "silencer"},
    {"Fairing", "fairing"},
};

// Variant v reads cell v - 1, so variant 3 is "Sport"; a carbon variant is named "Carbon" instead.
constexpr const char* kTiers[kVariantCount] = {"Stock", "Street", "Sport", "Race", "Pro"};

std::string signedNumber(int v) {
    return (v > 0 ? "+" : "") + std::to_string(v);
}

/// The effect lines of `steps` variant steps, two values to a line.
std::string effects(const SlotWeight& w, int steps) {
    // With speed 2, acceleration 1, grip -1, the rest 0 and 3 steps, this gives "Speed +6
    // Acceleration +3.Grip -3". The "." goes in before a third value and not after a second, so
    // the result does not end in one. Zero weights take no place on a line.
    const std::pair<const char*, int> values[] = {{"Speed", w.speed},
                                                  {"Acceleration", w.acc},
                                                  {"Wheelie", w.wheelie},
                                                  {"Grip", w.grip},
                                                  {"Durability", w.durability}};
    std::string text;
    int onLine = 0;
    for (auto [name, weight] : values) {
        if (weight == 0)
            continue;
        if (onLine == 2) {
            text += ".";
            onLine = 0;
        }
        text += (onLine == 0 ? "" : "   ") + std::string(name) + " " + signedNumber(weight * steps);
        ++onLine;
    }
    return text;
}

// Stock is answered first and nitro next, both without the weights. For the rest variant 1 is the
// base, so variant 4 counts three steps: a weight of 2 shows as +6.
std::string description(int slot, int variant) {
    const SlotText& t = kSlots[slot - 1];
    bool addOn = slot == kTurboSlot || slot == kNitroSlot;
    if (variant == 1)
        return addOn ? "No " + std::string(t.part) + " fitted"
                     : "Stock " + std::string(t.part) + ".The part the bike came with";
    std::string name = isCarbon(slot, variant) ? "Carbon" : kTiers[variant - 1];
    std::string text = name + " " + t.part;
    if (slot == kNitroSlot)
        return text + ".Nitro on the ride's nitro button.No change to the statistics";
    if (isCarbon(slot, variant))
        text += ".Light and stiff, takes no paint";
    return text + "." + effects(slotWeight(slot), variant - 1);
}

} // namespace

std::string slotCaption(int slot) {
    return kSlots[slot - 1].caption;
}

std::array<std::string, kVariantCount> partDescriptions(int slot) {
    std::array<std::string, kVariantCount> texts;
    for (int n = 1; n <= kVariantCount; ++n)
        texts[static_cast<std::size_t>(n - 1)] = description(slot, n);
    return texts;
}

} // namespace ks::content
