/*
 * Previews a part variant on the shown bike without payment or a saved key. A press hands slot and
 * variant to the buy button, which does the purchase later, and enters the variant in the
 * statistics component before new figures are asked for. The model, the description and the carbon
 * or plain look then follow from the same pair of values.
 */
#include "game/garage/parts/selectparts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/part_slots.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/parts/part_looks.h"
#include "game/garage/parts/partsinfoo.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/showroom/rendercamera.h"
#include "game/garage/stats/rendertiedot.h"

namespace ks {

void selectparts::describe(Describe<selectparts>& d) {
    d.name("selectparts")
        .field("number", &selectparts::number)
        .field("mopo", &selectparts::mopo)
        .field("selectedpartis", &selectparts::selectedpartis)
        .method("select2", &selectparts::select2)
        .method("showparts2", &selectparts::showparts2)
        .method("tellpartsinfo", &selectparts::tellpartsinfo)
        .method("showparts", &selectparts::showparts);
}

void selectparts::select2() {
    // The slot index is used as an array index below, so a bad pair returns before anything has
    // changed.
    if (selectedpartis < 0 || selectedpartis >= kSlotCount || number < 1 || number > kVariantCount) {
        log::warn("selectparts: slot index {} or variant {} out of range; nothing chosen", selectedpartis,
                  number);
        return;
    }
    World& w = world();
    garage::playSound(w, garage::kDiscountSound);
    mopo = w.require(garage::kRenderPlace).requireComponent<rendercamera>().mopo;
    auto& buy = w.require(garage::kPartsButton).requireComponent<saveparts>();
    buy.selectedpartstype = selectedpartis;
    buy.selectedpartsnumber = number;
    // This changes the component's array in the scene only; the saved variants stay as they are,
    // and the fitting in saveparts puts them back on the model.
    w.require(garage::kShownBike)
        .requireComponent<rendertiedot>()
        .paidparts[static_cast<std::size_t>(selectedpartis)] = number;
    // The price is set first because check() writes whatever `prize` then holds.
    buy.prize = 0;
    buy.check();
    showparts2();
    // The part helpers count slots from 1 while the index counts from 0, so index 4 is slot 5.
    showSlotLook(w, mopo, selectedpartis + 1, number, buy.materials, respawns);
}

void selectparts::showparts2() {
    showVariantChild(world(), selectedpartis + 1, number);
    tellpartsinfo();
    alignRearWheelParts(world());
    auto& bike = world().require(garage::kShownBike).requireComponent<rendertiedot>();
    bike.loadfrompre = 0;
    bike.calculatepowers3();
}

void selectparts::tellpartsinfo() {
    Text& info = world().require(garage::kPartInfoText).requireComponent<Text>();
    // Any other index leaves the text that was there before.
    if (selectedpartis >= 0 && selectedpartis <= 17)
        info.text = world()
                        .require(garage::kPartsInfo)
                        .requireComponent<partsinfoo>()
                        .description(selectedpartis + 1, number);
    std::replace(info.text.begin(), info.text.end(), '.', '\n');
}

void selectparts::showparts() {
    static constexpr std::string_view kNamed[] = {"putkenpaikka1", "chassisparent", "iskarinpaikka",
                                                  "turbonpaikka", "nitronpaikka"};
    if (number >= 1 && number <= kVariantCount) {
        // Indexes 1 to 5 take cells 0 to 4 of the list, so index 4 gives "turbonpaikka"; index 0
        // and those above 5 mean the wheels.
        if (selectedpartis >= 1 && selectedpartis <= 5)
            showOnNamed(kNamed[selectedpartis - 1]);
        else
            showOnNamed("WheelBack1");
    }
    alignToRearWheel(world(), {"WheelBack1"});
}

// The turbo holder has two children (without, with); the wheels number their variants from child 1
// at the back and child 0 at the front.
void selectparts::showOnNamed(std::string_view holder) {
    // Switches up to five children from `first` on, leaving just child `on` active. The child
    // count ends the loop early for a holder with fewer children.
    auto only = [](Transform& t, int first, int on) {
        for (int i = first; i < first + kVariantCount && i < t.childCount(); ++i)
            t.child(i).object().setActive(i == on);
    };
    World& w = world();
    if (holder == "turbonpaikka") {
        Transform& t = w.require(holder).transform();
        t.child(0).object().setActive(number == 1);
        t.child(1).object().setActive(number != 1);
        return;
    }
    if (holder == "WheelBack1") {
        // Variant 3 shows child 3 at the back and child 2 at the front. Child 0 of the back wheel
        // is outside the range and keeps its state.
        only(w.require("WheelBack1").transform(), 1, number);
        only(w.require("WheelFront1").transform(), 0, number - 1);
        return;
    }
    only(w.require(holder).transform(), 0, number - 1);
}

} // namespace ks
