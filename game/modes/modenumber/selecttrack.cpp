/*
 * Treats a press on a track button as a purchase or as a choice, depending on the track number and
 * `unlocked`. start() loads the saved purchase; click() asks forSale() and then either buys, if
 * the coins suffice, or stores the track and ends the ride. The balance is read from the
 * preferences at each press, so `coinsis` is just a working copy.
 */
#include "game/modes/modenumber/selecttrack.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/modes/modenumber/levelpicker.h"

namespace ks {

namespace {

constexpr Vec3 kOutOfSight{9999.0f, 9999.0f, 9999.0f};
/// The day's reward videos are counted down to this once they reach kVideoCap.
constexpr int kVideoCap = 10;
constexpr int kVideosLeftAfterATrack = 8;

} // namespace

void selecttrack::describe(Describe<selecttrack>& d) {
    d.name("selecttrack")
        .field("maanumero", &selecttrack::maanumero)
        .field("unlocked", &selecttrack::unlocked)
        .field("prize", &selecttrack::prize)
        .field("coinsis", &selecttrack::coinsis)
        .method("click", &selecttrack::click);
}

void selecttrack::start() {
    if (maanumero <= 0)
        return;
    std::string key = keys::unlockedMaa(maanumero);
    // Without a saved entry the value set in the scene stands.
    if (world().prefs().hasKey(key))
        unlocked = world().prefs().getInt(key);
    if (unlocked == 1)
        showPaid();
}

void selecttrack::click() {
    PreferenceStore& prefs = world().prefs();
    coinsis = prefs.getInt("coins");
    if (forSale()) {
        if (coinsis >= prize)
            buy();
    } else {
        prefs.setInt("maa", maanumero);
        startChosenRide(world());
    }
    // A count of 10 or more drops to 8, while 9 stays as it is.
    if (prefs.getInt("doublecoinswatched") >= kVideoCap)
        prefs.setInt("doublecoinswatched", kVideosLeftAfterATrack);
}

bool selecttrack::forSale() const {
    return maanumero != 0 && unlocked != 1;
}

// Relies on click() having checked that the coins cover the price: 12000 coins at 10000 leave
// 2000.
void selecttrack::buy() {
    PreferenceStore& prefs = world().prefs();
    // A price below 0 from the scene would pay the player; it buys for nothing instead.
    coinsis -= prize > 0 ? prize : 0;
    prefs.setInt("coins", coinsis);
    prefs.setInt("maa", maanumero);
    // `unlocked` is not changed here; start() picks the purchase up from this key when the button
    // is next loaded.
    prefs.setInt(keys::unlockedMaa(maanumero), 1);
    world().setTimeScale(1.0f);
    world().loadScene(kGarageScene);
}

// Children are found by position: 0 and 2 must carry a Text, and 1 is moved away but stays active.
void selecttrack::showPaid() {
    transform().child(0).object().requireComponent<Text>().text = "Select";
    transform().child(1).setLocalPosition(kOutOfSight);
    transform().child(2).object().requireComponent<Text>().text = "";
}

} // namespace ks
