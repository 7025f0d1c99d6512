/*
 * Opens the shared variant picker for one slot. selectpartss gives the slot index to the five
 * variant buttons and to the buy button, drops the earlier choice and its description, and then
 * lets openpartss set colours and enabled states from the saved keys of the bike on show.
 */
#include "game/garage/parts/showpartsselect.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/common/part_slots.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/parts/selectparts.h"
#include "game/garage/parts/variant_picker.h"
#include "game/garage/showroom/rendercamera.h"

namespace ks {

void showpartsselect::describe(Describe<showpartsselect>& d) {
    d.name("showpartsselect")
        .field("parttypeis", &showpartsselect::parttypeis)
        .field("mopo", &showpartsselect::mopo)
        .method("selectpartss", &showpartsselect::selectpartss)
        .method("openpartss", &showpartsselect::openpartss);
}

// Opening a slot forgets the variant chosen in another: the buy button waits for a choice here.
void showpartsselect::selectpartss() {
    if (parttypeis < 0 || parttypeis >= kSlotCount) {
        log::warn("showpartsselect: slot index {} is outside 0 to 16; nothing opened", parttypeis);
        return;
    }
    World& w = world();
    Transform& picker = w.require(garage::kPicker).transform();
    // The picker opens by being moved to its marker; browsing to another bike in rendercamera
    // parks it out of view again.
    picker.setLocalPosition(w.require(garage::kPickerPlace).transform().localPosition());
    for (int n = 1; n <= kVariantCount; ++n)
        w.require(std::string(garage::kVariantButton) + std::to_string(n))
            .requireComponent<selectparts>()
            .selectedpartis = parttypeis;
    auto& buy = w.require(garage::kPartsButton).requireComponent<saveparts>();
    buy.selectedpartstype = parttypeis;
    // 0 lies outside 1 to 5, so saveparts2 returns early until a variant is picked.
    buy.selectedpartsnumber = 0;
    garage::setText(w, garage::kPartInfoText, "");
    openpartss();
}

void showpartsselect::openpartss() {
    int slot = parttypeis + 1;
    mopo = world().require(garage::kRenderPlace).requireComponent<rendercamera>().mopo;
    picker::colourButtons(world(), fittedVariant(world().prefs(), mopo, slot));
    // The five buttons serve every slot, so those of variants 3 to 5 are disabled first; otherwise
    // they could stay enabled from the slot opened before.
    picker::enableOffered(world(), mopo, slot, true);
}

} // namespace ks
