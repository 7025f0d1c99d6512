/*
 * Sets the colours and enabled states of the picker's five buttons. Buttons are found by child
 * position, so the order of the children in the scene must be the order of the variants.
 */
#include "game/garage/parts/variant_picker.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/part_slots.h"
#include "game/garage/names.h"

namespace ks::picker {

namespace {

Object& buttonOf(World& world, int variant) {
    return world.require(garage::kPicker).transform().child(variant - 1).object();
}

void setEnabled(World& world, int variant, bool on) {
    buttonOf(world, variant).requireComponent<Button>().interactable = on;
}

} // namespace

void colourButtons(World& world, int variant) {
    for (int n = 1; n <= kVariantCount; ++n)
        buttonOf(world, n).requireComponent<Image>().colour = kYellow;
    // The variant is held within 1 to 5, so 0 marks the first button and 7 would mark the fifth.
    buttonOf(world, variant <= 0 ? 1 : std::min(variant, kVariantCount)).requireComponent<Image>().colour =
        kGreen;
}

void enableOffered(World& world, int bike, int slot, bool disableFirst) {
    if (disableFirst)
        for (int n = 3; n <= kVariantCount; ++n)
            setEnabled(world, n, false);
    int highest = highestPaidVariant(world.prefs(), bike, slot);
    if (highest == 0)
        return;
    // This loop only enables. With a highest paid variant of 2 it enables 2 and 3 and leaves 4 and
    // 5 as they were.
    for (int n = 2; n <= kVariantCount; ++n)
        if (variantOffered(highest, n))
            setEnabled(world, n, true);
}

} // namespace ks::picker
