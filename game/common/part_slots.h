#pragma once
// The part slots of a bike and the variants they hold: which slot does what, the carbon rule, the
// slots that sit at the rear wheel, what each variant step adds to the statistics, and the saved
// variant and paid marks of every slot. The shop, the fitting, the statistics, the paint shop, the
// sale and the ride all read slots through here.
#include <array>

#include "game/common/ranges.h"

namespace ks {

class PreferenceStore;

/// Slots with a look of their own (kTurboSlot and kNitroSlot are in ranges.h).
inline constexpr int kFrontRimSlot = 1;
inline constexpr int kRearRimSlot = 2;
inline constexpr int kChassisSlot = 11;
inline constexpr int kFairingSlot = 17;

/// The slots whose variant kCarbonVariant is carbon.
inline constexpr int kCarbonSlots[] = {kFrontRimSlot, kRearRimSlot, kChassisSlot, kFairingSlot};
/// Carbon's material: this special paint of the colour editor.
inline constexpr int kCarbonPaint = 13;

constexpr bool hasCarbonVariant(int slot) {
    return slot == kFrontRimSlot || slot == kRearRimSlot || slot == kChassisSlot || slot == kFairingSlot;
}

/// Variant `variant` of slot `slot` is carbon: it takes the carbon material and refuses paint.
constexpr bool isCarbon(int slot, int variant) {
    return variant == kCarbonVariant && hasCarbonVariant(slot);
}

/// The slot holders that follow the rear wheel's place along the bike, in the order they are moved.
inline constexpr int kRearWheelSlots[] = {2, 4, 15, 14};

constexpr bool mountedAtRearWheel(int slot) {
    return slot == 2 || slot == 4 || slot == 14 || slot == 15;
}

/// What one variant step above stock in a slot adds to the five statistics.
struct SlotWeight {
    int speed = 0;
    int acc = 0;
    int wheelie = 0;
    int grip = 0;
    int durability = 0;
};

/// Slot s in cell s - 1.
inline constexpr std::array<SlotWeight, kSlotCount> kSlotWeights = {{
    {0, 3, 1, 0, 0},       // 1 front rim
    {0, 3, 0, 0, 0},       // 2 rear rim
    {0, 2, 0, 0, 0},       // 3
    {0, 0, 0, 25, 0},      // 4
    {0, 0, -20, 10, 0},    // 5
    {0, 0, -20, -5, 0},    // 6
    {1, 15, 15, -15, -15}, // 7 turbo
    {0, 0, 0, 0, 20},      // 8
    {5, 5, 2, -5, -5},     // 9
    {0, 0, 0, 0, 0},       // 10 nitro
    {0, 3, 0, 0, 0},       // 11 chassis
    {5, 5, 2, -5, -5},     // 12
    {0, 3, 1, 0, 0},       // 13
    {0, 3, 0, 0, 0},       // 14
    {0, 3, 0, 0, 0},       // 15
    {5, 5, 2, -5, -5},     // 16
    {0, 3, 0, 0, 0},       // 17 fairings
}};

constexpr const SlotWeight& slotWeight(int slot) {
    return kSlotWeights[static_cast<std::size_t>(slot - 1)];
}

/// Variant 1 to 5 of slots 1 to 17 in cells 0 to 16; cell 17 is unused.
using SlotVariants = std::array<int, 18>;

/// Every slot at stock.
constexpr SlotVariants stockVariants() {
    SlotVariants v{};
    for (int s = 1; s <= kSlotCount; ++s)
        v[static_cast<std::size_t>(s - 1)] = 1;
    return v;
}

constexpr int variantIn(const SlotVariants& v, int slot) {
    return v[static_cast<std::size_t>(slot - 1)];
}

/// The variant fitted in slot `slot` of bike `bike`, 1 to 5: a missing key (0) is stock; a value
/// outside 0 to 5, a bike outside 0 to 17 or a slot outside 1 to 17 is logged and reads as stock.
int fittedVariant(const PreferenceStore& prefs, int bike, int slot);
/// The fitted variants of all 17 slots.
SlotVariants fittedVariants(const PreferenceStore& prefs, int bike);
/// Slot `slot` of bike `bike` has its carbon variant fitted.
bool carbonFitted(const PreferenceStore& prefs, int bike, int slot);

/// The paid mark of variant `variant` of slot `slot` is 1.
bool variantPaid(const PreferenceStore& prefs, int bike, int slot, int variant);
/// The lock chain: the first of variants 5, 4, 3, 2 whose paid mark is 1, or 0 when none is.
int highestPaidVariant(const PreferenceStore& prefs, int bike, int slot);
/// Whether the shop enables variant `variant` (3 to 5) for a highest paid mark `highest` (0 or 2 to
/// 5): the variants up to one above it. Variants 1 and 2 keep the buttons' own state.
constexpr bool variantOffered(int highest, int variant) {
    return highest >= 4 || variant <= highest + 1;
}

/// The purchase: `variant` fitted in `slot` of `bike` and its paid mark set.
void fitPaidVariant(PreferenceStore& prefs, int bike, int slot, int variant);
/// The sale: every slot of `bike` back to stock and every paid mark of variants 1 to 5 cleared.
void resetParts(PreferenceStore& prefs, int bike);

} // namespace ks
