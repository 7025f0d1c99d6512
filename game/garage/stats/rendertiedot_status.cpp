// rendertiedot: whether the bike just put on the turntable is owned, and what the garage offers for it.
#include "engine/core/world.h"
#include "game/common/coin_format.h"
#include "game/common/keys.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/parts/selectglobalmopo.h"
#include "game/garage/stats/rendertiedot.h"

namespace ks {

namespace {

// The panel is parked far to the side rather than deactivated; showLocked brings it back.
constexpr Vec3 kUnlockHidden{9990, 0, 0};

} // namespace

// Both presentations set the same six buttons and move the unlock panel, so nothing of the
// previous bike's state stays behind.
void rendertiedot::checkstatus() {
    garage::setText(world(), garage::kBikeName, name);
    if (owned())
        showOwned();
    else
        showLocked();
}

bool rendertiedot::owned() {
    // Read again on each check, so a flag saved since the last one takes effect. Any value other
    // than 1 counts as locked.
    if (mopo > 0)
        unlocked = world().prefs().getInt(keys::unlocked(mopo));
    return unlocked == 1;
}

void rendertiedot::setButtons(std::initializer_list<const char*> names, bool on) {
    for (const char* n : names)
        garage::setInteractable(world(), n, on);
}

void rendertiedot::showOwned() {
    setButtons({"gotoplay", "openpartsmenu", "openpaintmenu", "openupgradesmenu", "opensellmenu"}, true);
    world().require(garage::kUnlockPanel).transform().setPosition(kUnlockHidden);
    world().require(garage::kPartsButton).requireComponent<saveparts>().loadpartss();
    calculatepowers3();
    setButtons({"gototestdrive2"}, true);
}

void rendertiedot::showLocked() {
    setButtons(
        {"gototestdrive2", "gotoplay", "openpartsmenu", "openpaintmenu", "openupgradesmenu", "opensellmenu"},
        false);
    Object& panel = world().require(garage::kUnlockPanel);
    panel.transform().setLocalPosition(Vec3(0));
    garage::setText(world(), "selectglobalmopotext", "Unlock");
    auto& unlock = panel.requireComponent<selectglobalmopo>();
    // The panel keeps its own copy of price and index. Both must be refreshed for each locked
    // bike, or the panel would still hold those of the bike shown before.
    unlock.prize = prize;
    unlock.mopo = mopo;
    garage::setText(world(), "selectglobalprize", formatCoins(prize, ZeroForm::Digit));
    // A locked bike is computed too, so its statistics can be seen before buying; this also
    // replaces the saved ride values.
    calculatepowers3();
}

} // namespace ks
