/*
 * Prices the shown bike and sells it. checkprize stores the bike's index, variants and value in
 * fields, and sellbike pays out and resets from those fields, so a sale relies on a checkprize for
 * the same bike before it. The sale pays first, then clears the bike's saved state, and last moves
 * the showroom on to another bike.
 */
#include "game/garage/parts/sellmenu.h"

#include <string>

#include "engine/core/world.h"
#include "game/common/coin_format.h"
#include "game/common/coins.h"
#include "game/common/keys.h"
#include "game/common/part_slots.h"
#include "game/common/rounding.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/showroom/rendercamera.h"
#include "game/garage/stats/rendertiedot.h"

namespace ks {

namespace {

constexpr Vec3 kHidden{9990, 150, 0};

} // namespace

void sellmenu::describe(Describe<sellmenu>& d) {
    d.name("sellmenu")
        .field("mopedworth", &sellmenu::mopedworth)
        .field("coins", &sellmenu::coins)
        .field("mopo", &sellmenu::mopo)
        .method("checkprize", &sellmenu::checkprize)
        .method("sellbike", &sellmenu::sellbike);
}

int saleValue(int prize, int bike, const SlotVariants& variants) {
    int parts = 0;
    // On bike 2 a slot at variant 3 adds 2 * (3 - 1) * 200 = 800, while a stock slot, variant 1,
    // adds nothing. The same part is worth more on a bike with a higher index.
    for (int s = 1; s <= kSlotCount; ++s)
        parts += bike * (variantIn(variants, s) - 1) * 200;
    return R(static_cast<float>(prize) / 1.7f) + parts + 1000;
}

void sellmenu::checkprize() {
    auto& bike = world().require(garage::kShownBike).requireComponent<rendertiedot>();
    mopo = bike.mopo;
    // The refusal returns before a new value is worked out, so the disabled button is what keeps a
    // sale from going ahead with an older one.
    if (mopo == 0) {
        garage::setText(world(), "sellprizeinfo", "Cant sell\nfirst moped");
        garage::setInteractable(world(), "sellnowbutton", false);
        return;
    }
    garage::setInteractable(world(), "sellnowbutton", true);
    paidparts = bike.paidparts;
    mopedworth = saleValue(bike.prize, mopo, paidparts);
    garage::setText(world(), "sellprizeinfo",
                    "Sell your\n" + bike.name + "\nFor " + std::to_string(mopedworth) + " ?");
}

// Every slot of the sold bike goes back to stock, with every paid mark of its five variants cleared.
void sellmenu::sellbike() {
    PreferenceStore& prefs = world().prefs();
    coins = addCoins(prefs.getInt("coins"), mopedworth);
    prefs.setInt("coins", coins);
    world().require("iapcamera2").transform().child(0).object().setActive(true);
    Object& shower = world().require(garage::kCoinShower);
    shower.transform().child(0).object().setActive(true);
    shower.requireComponentNamed(garage::kCoinTimerClass).call(garage::kStartShower);
    garage::setText(world(), garage::kCoins, formatCoins(coins, ZeroForm::Empty));
    resetParts(prefs, mopo);
    prefs.setInt(keys::unlocked(mopo), 0);
    // The saved choice falls back to the first moped, so it no longer names the bike just sold.
    prefs.setInt("mopo", 0);
    transform().setLocalPosition(kHidden);
    // This comes last so that the next model is built after the keys have been reset.
    world().require(garage::kRenderPlace).requireComponent<rendercamera>().previousmopo();
}

} // namespace ks
