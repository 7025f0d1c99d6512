/*
 * Collects a price for the body, the rims and the chassis and charges their sum in one purchase.
 * loadmopo fixes which bike's keys are written, while paint1, paint2 and paint3 replace one price
 * apiece and redraw the total. selectpaint puts the chosen colour numbers into the saved fields.
 * Nothing reaches the saved game before savepainttomopo.
 */
#include "game/paint/savepaint.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/paint/names.h"

namespace ks {

namespace {

/// Prices of the palette colours 6 and below, 7, 8, 9, 10 and 11, per tier of bike.
constexpr int kPrices[3][6] = {
    {5000, 10000, 15000, 20000, 30000, 40000},
    {10000, 20000, 30000, 40000, 50000, 60000},
    {20000, 40000, 50000, 60000, 80000, 100000},
};

int tierOf(int bike) {
    if (bike <= 5)
        return 0;
    return bike <= 9 ? 1 : 2;
}

} // namespace

void savepaint::describe(Describe<savepaint>& d) {
    d.name("savepaint")
        .field("mopo", &savepaint::mopo)
        .field("savedbody", &savepaint::savedbody)
        .field("savedrim", &savepaint::savedrim)
        .field("savedchassis", &savepaint::savedchassis)
        .field("hinta", &savepaint::hinta)
        .field("hinta2", &savepaint::hinta2)
        .field("hinta3", &savepaint::hinta3)
        .field("coins", &savepaint::coins)
        .field("prize", &savepaint::prize)
        .method("loadmopo", &savepaint::loadmopo)
        .method("clear", &savepaint::clear)
        .method("savepainttomopo", &savepaint::savepainttomopo)
        .method("paint1", &savepaint::paint1)
        .method("paint2", &savepaint::paint2)
        .method("paint3", &savepaint::paint3);
}

std::optional<int> savepaint::priceOf(int bike, int colour) {
    if (colour >= 12)
        return std::nullopt;
    // Bike 7 with colour 8 takes tier 1 and column 2, which is 30000. Colour 11 reaches the last
    // column, 5, so 12 and above have to leave before this.
    int column = colour <= 6 ? 0 : colour - 6;
    return kPrices[tierOf(bike)][column];
}

int savepaint::shownBike() const {
    std::optional<Value> v = world()
                                 .require(paint::kPaletteTurntable)
                                 .requireComponentNamed(paint::kTurntableClass)
                                 .getField(paint::kTurntableBike);
    // A missing or differently typed index ends here instead of pricing or loading the wrong bike.
    if (!v || !std::holds_alternative<int>(*v))
        throw MissingObject("\"rendercamera\" has no bike index");
    return std::get<int>(*v);
}

void savepaint::loadmopo() {
    mopo = shownBike();
    const PreferenceStore& prefs = world().prefs();
    savedbody = prefs.getInt(keys::palette(mopo, keys::Palette::Body));
    savedrim = prefs.getInt(keys::palette(mopo, keys::Palette::Rim));
    savedchassis = prefs.getInt(keys::palette(mopo, keys::Palette::Chassis));
    // The stored choices are not charged again: prices stay at 0 until a colour is picked.
    hinta = hinta2 = hinta3 = 0;
    showTotal();
}

void savepaint::clear() {
    savedbody = savedrim = savedchassis = 0;
    hinta = hinta2 = hinta3 = 0;
    showTotal();
}

void savepaint::savepainttomopo() {
    PreferenceStore& prefs = world().prefs();
    coins = prefs.getInt("coins");
    // Summed wide so that three large prices cannot overflow an int. prize is capped to fit its
    // field, while the payment test uses the full sum.
    long long total = static_cast<long long>(hinta) + hinta2 + hinta3;
    prize = static_cast<int>(std::min<long long>(total, INT32_MAX));
    // Too few coins end the attempt before the first write to the saved game.
    if (coins < total)
        return;
    coins = static_cast<int>(coins - total);
    prefs.setInt("coins", coins);
    prefs.setInt(keys::palette(mopo, keys::Palette::Body), savedbody);
    prefs.setInt(keys::palette(mopo, keys::Palette::Rim), savedrim);
    prefs.setInt(keys::palette(mopo, keys::Palette::Chassis), savedchassis);
    prefs.setInt("mopo", mopo);
    world().setTimeScale(1.0f);
    world().loadScene(kGarageScene);
}

void savepaint::paint1(int prizee) {
    price(hinta, prizee);
}

void savepaint::paint2(int prizee) {
    price(hinta2, prizee);
}

void savepaint::paint3(int prizee) {
    price(hinta3, prizee);
}

void savepaint::price(int& field, int prizee) {
    // Colours from 12 up have no price and leave the field's last one in place.
    if (std::optional<int> p = priceOf(shownBike(), prizee))
        field = *p;
    showTotal();
}

void savepaint::showTotal() {
    long long total = static_cast<long long>(hinta) + hinta2 + hinta3;
    transform().child(1).object().requireComponent<Text>().text = std::to_string(total);
}

} // namespace ks
