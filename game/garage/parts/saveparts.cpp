#include "game/garage/parts/saveparts.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/coin_format.h"
#include "game/common/keys.h"
#include "game/common/part_slots.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/parts/variant_picker.h"
#include "game/garage/showroom/rendercamera.h"

namespace ks {

void saveparts::describe(Describe<saveparts>& d) {
    d.name("saveparts")
        .field("prize", &saveparts::prize)
        .field("mopo", &saveparts::mopo)
        .field("coins", &saveparts::coins)
        .field("selectedpartstype", &saveparts::selectedpartstype)
        .field("selectedpartsnumber", &saveparts::selectedpartsnumber)
        .method("saveparts2", &saveparts::saveparts2)
        .method("avaalukot2", &saveparts::avaalukot2)
        .method("check", &saveparts::check)
        .method("loadpartss", &saveparts::loadpartss)
        .method("loadparts", &saveparts::loadparts)
        .method("clear", &saveparts::clear)
        .method("clearprizes", &saveparts::clearprizes);
}

int saveparts::shownBike() const {
    return world().require(garage::kRenderPlace).requireComponent<rendercamera>().mopo;
}

// Nothing is chosen right after a slot opens: the button then waits for a variant of that slot.
void saveparts::saveparts2() {
    if (selectedpartsnumber < 1 || selectedpartsnumber > kVariantCount)
        return;
    PreferenceStore& prefs = world().prefs();
    coins = prefs.getInt("coins");
    if (coins >= prize) {
        coins -= prize;
        prefs.setInt("coins", coins);
        mopo = shownBike();
        fitPaidVariant(prefs, mopo, selectedpartstype + 1, selectedpartsnumber);
        prefs.setInt("mopo", mopo);
        garage::playSound(world(), garage::kPurchaseSound);
        garage::setText(world(), garage::kCoins, formatCoins(coins, ZeroForm::Empty));
    }
    avaalukot2();
}

void saveparts::avaalukot2() {
    transform().child(1).object().requireComponent<Text>().text.clear();
    picker::colourButtons(world(), selectedpartsnumber);
    picker::enableOffered(world(), mopo, selectedpartstype + 1, false);
}

void saveparts::check() {
    transform().child(1).object().requireComponent<Text>().text = std::to_string(prize);
}

void saveparts::loadpartss() {
    startRoutine(fitSavedParts());
}

// Reads the shown bike and the keys only after the wait: it fits whichever bike is shown then. A slot
// that is not carbon loses the carbon an unbought preview left on it.
Routine saveparts::fitSavedParts() {
    co_await wait(kFitDelay);
    mopo = shownBike();
    for (int s = 1; s <= kSlotCount; ++s) {
        int variant = fittedVariant(world().prefs(), mopo, s);
        showVariantChild(world(), s, variant);
        showSlotLook(world(), mopo, s, variant, materials, respawns);
    }
    alignRearWheelParts(world());
}

// Reads "<m>parts0", a key the game never writes: the stock pipe shows unless a save holds one.
void saveparts::loadparts() {
    mopo = shownBike();
    int pipe = world().prefs().getInt(keys::parts(mopo, 0));
    if (pipe == 0 || pipe == 1) {
        Transform& holder = world().require("putkenpaikka1").transform();
        for (int i = 0; i < kVariantCount; ++i)
            holder.child(i).object().setActive(i == 0);
    }
    alignToRearWheel(world(), {"parts2", "parts4", "takahamppi", "parts14"});
}

void saveparts::clear() {
    prize = 0;
    transform().child(1).object().requireComponent<Text>().text = "0";
    alignToRearWheel(world(), {"WheelBack1"});
}

void saveparts::clearprizes() {
    prize = 0;
}

} // namespace ks
