/*
 * A press either selects the bike without payment or, when the saved balance covers the price,
 * pays for it, marks it unlocked and makes it the saved bike. Both ways re-enable garage buttons
 * and close the panel by moving it far away. A purchase also has the bike's parts fitted and its
 * statistics worked out again.
 */
#include "game/garage/parts/selectglobalmopo.h"

#include "engine/core/world.h"
#include "game/common/coin_format.h"
#include "game/common/keys.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/stats/rendertiedot.h"

namespace ks {

namespace {

constexpr Vec3 kHidden{9990, 0, 0};

} // namespace

void selectglobalmopo::describe(Describe<selectglobalmopo>& d) {
    d.name("selectglobalmopo")
        .field("unlocked", &selectglobalmopo::unlocked)
        .field("prize", &selectglobalmopo::prize)
        .field("coinsis", &selectglobalmopo::coinsis)
        .field("mopo", &selectglobalmopo::mopo)
        .field("paidpart", &selectglobalmopo::paidpart)
        .method("click", &selectglobalmopo::click);
}

void selectglobalmopo::click() {
    if (unlocked == 1) {
        selectFree();
        return;
    }
    // The balance is read again at each press, so coins gained or spent elsewhere count. An equal
    // balance is enough: 5000 coins against a price of 5000 leave 0.
    coinsis = world().prefs().getInt("coins");
    if (coinsis >= prize)
        buy();
}

void selectglobalmopo::selectFree() {
    world().prefs().setInt("mopo", mopo);
    for (const char* b : {"gotoplay", "openpartsmenu", "openpaintmenu", "openupgradesmenu",
                          "dailyeventbutton", "opensellmenu"})
        garage::setInteractable(world(), b, true);
    hide();
}

void selectglobalmopo::buy() {
    PreferenceStore& prefs = world().prefs();
    paidpart = prefs.getInt("paidmoped") + 1;
    prefs.setInt("paidmoped", paidpart);
    garage::playSound(world(), garage::kPurchaseSound);
    coinsis -= prize;
    prefs.setInt("coins", coinsis);
    prefs.setInt("mopo", mopo);
    prefs.setInt(keys::unlocked(mopo), 1);
    // This only starts the fitting; it runs 0.15 s later and takes the bike index from the camera,
    // not from this panel.
    world().require(garage::kPartsButton).requireComponent<saveparts>().loadpartss();
    for (const char* b :
         {"gotoplay", "openpartsmenu", "openpaintmenu", "opensellmenu", "gototestdrive2", "openupgradesmenu"})
        garage::setInteractable(world(), b, true);
    hide();
    garage::setText(world(), garage::kCoins, formatCoins(coinsis, ZeroForm::Digit));
    world().require(garage::kShownBike).requireComponent<rendertiedot>().calculatepowers();
}

void selectglobalmopo::hide() {
    transform().setPosition(kHidden);
}

} // namespace ks
