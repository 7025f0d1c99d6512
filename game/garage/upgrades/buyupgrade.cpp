/*
 * Runs a widget that sells and switches the levels of one upgrade for one bike. Two saved numbers
 * drive it: the level in use and the level paid for. While they are equal a tap buys the next
 * level, and while the level in use is lower a tap raises it free. Each change saves the level,
 * rescales the visible turbo and redraws the price and level texts. start or check must have read
 * the levels before a tap is judged. minuslevel passes its tap on to the widget above it.
 */
#include "game/garage/upgrades/buyupgrade.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/coin_format.h"
#include "game/common/saved_index.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/stats/rendertiedot.h"
#include "game/garage/upgrades/upgrade_price.h"

namespace ks {

namespace {

using keys::Upgrade;

// Child positions under the widget's object, so the order of its children in the scene must not
// change.
constexpr int kPriceText = 0;
constexpr int kLevelText = 2;
constexpr int kMinusButton = 3;
/// The bikes whose turbo is visible on the garage model.
constexpr int kTurboBikes[] = {15, 16};

int countsAsOne(int v) {
    return v == 0 ? 1 : v;
}

} // namespace

void buyupgrade::describe(Describe<buyupgrade>& d) {
    d.name("buyupgrade")
        .field("isrpm", &buyupgrade::isrpm)
        .field("prize", &buyupgrade::prize)
        .field("originalprize", &buyupgrade::originalprize)
        .field("level", &buyupgrade::level)
        .field("paidlevel", &buyupgrade::paidlevel)
        .field("bikenumber", &buyupgrade::bikenumber)
        .field("coins", &buyupgrade::coins)
        .field("paidpart", &buyupgrade::paidpart)
        .method("click", &buyupgrade::click)
        .method("minuspower", &buyupgrade::minuspower)
        .method("check", &buyupgrade::check);
}

void buyupgrade::start() {
    // Copied first, because show overwrites `prize` with the price of the next level or with 0.
    originalprize = prize;
    readLevels();
    show();
    if (level > 1)
        minusButton(true);
    started_ = true;
}

void buyupgrade::onEnable() {
    // Before start has run, `level` is not yet read from the saved game; start does this scaling
    // itself through readLevels.
    if (started_)
        scaleTurbo();
}

void buyupgrade::click() {
    coins = world().prefs().getInt("coins");
    bool below = level < kMaxUpgradeLevel;
    // At level 4 with 4 paid, a tap buys level 5 if the coins cover the price; at 4 with 6 paid it
    // goes to 5 for nothing; at 10 it changes nothing.
    if (below && coins >= prize && level == paidlevel)
        purchase();
    else if (below && level < paidlevel)
        raiseFree();
    if (level > 1)
        minusButton(true);
}

void buyupgrade::minuspower() {
    if (level > 1) {
        // Only the level in use drops. `paidlevel` stays, which is what makes the way back up
        // free.
        --level;
        prize = 0;
        setPriceText("0 ");
        showLevel();
        world().prefs().setInt(keys::upgrade(bikenumber, kind()), level);
        scaleTurbo();
        garage::playSound(world(), garage::kDiscountSound);
        if (level > 1)
            return;
    }
    // Reached at level 1, whether the level just dropped there or was there already.
    minusButton(false);
}

void buyupgrade::check() {
    int base = bikenumber <= 4 ? 3000 : bikenumber <= 9 ? 6000 : bikenumber <= 19 ? 10000 : 30000;
    // Replaces the base price taken from the scene, and must come before show, which derives the
    // next price from it.
    prize = originalprize = base;
    readLevels();
    show();
    minusButton(level > 1);
}

keys::Upgrade buyupgrade::kind() const {
    switch (isrpm) {
    case 0:
        return Upgrade::Motor;
    case 2:
        return Upgrade::Suspension;
    case 3:
        return Upgrade::Turbo;
    default:
        return Upgrade::Rpm;
    }
}

// Keys never written count as level 1; the visible turbo takes the level as read, before that.
void buyupgrade::readLevels() {
    const PreferenceStore& prefs = world().prefs();
    level = savedIndex(prefs, keys::upgrade(bikenumber, kind()), 0, kMaxUpgradeLevel, 0);
    paidlevel = savedIndex(prefs, keys::upgradePaid(bikenumber, kind()), 0, kMaxUpgradeLevel, 0);
    scaleTurbo();
    level = countsAsOne(level);
    paidlevel = countsAsOne(paidlevel);
}

void buyupgrade::show() {
    // Level 3 with 3 paid shows a price, 3 with 5 paid shows 0, and 10 shows MAX whatever was
    // paid.
    if (level >= 1 && level <= kMaxUpgradeLevel - 1 && level == paidlevel)
        showPriced();
    else if (level >= kMaxUpgradeLevel)
        showMax();
    else
        showFree();
}

void buyupgrade::purchase() {
    PreferenceStore& prefs = world().prefs();
    level = paidlevel = level + 1;
    // The saved counter has neither bike nor kind in its key, so purchases from all these widgets
    // add up in it.
    paidpart = prefs.getInt("paidpart") + 1;
    prefs.setInt("paidpart", paidpart);
    garage::playSound(world(), garage::kPurchaseSound);
    prefs.setInt(keys::upgrade(bikenumber, kind()), level);
    prefs.setInt(keys::upgradePaid(bikenumber, kind()), paidlevel);
    scaleTurbo();
    // Must come before showPriced, which replaces `prize` with the cost of the level after this
    // one.
    coins -= prize;
    prefs.setInt("coins", coins);
    garage::setText(world(), garage::kCoins, formatCoins(coins, ZeroForm::Empty));
    if (level >= kMaxUpgradeLevel)
        showMax();
    else
        showPriced();
}

void buyupgrade::raiseFree() {
    ++level;
    garage::playSound(world(), garage::kDiscountSound);
    saveLevel();
    scaleTurbo();
    if (level >= kMaxUpgradeLevel) {
        prize = 0;
        showMax();
    } else if (level == paidlevel) {
        showPriced();
    } else {
        showFree();
    }
}

void buyupgrade::showPriced() {
    // With a base of 3000, level 1 gives 3000 + 6000 * 0.3 = 4800 and level 9 gives 12000.
    prize = upgradePrice(originalprize, level);
    setPriceText(formatUpgradePrice(prize));
    showLevel();
}

void buyupgrade::showFree() {
    prize = 0;
    setPriceText("0 ");
    showLevel();
}

// Leaves `prize` as it was; click cannot charge it, since it buys only below the top level.
void buyupgrade::showMax() {
    setPriceText("MAX");
    transform().child(kLevelText).object().requireComponent<Text>().text = "10 / 10";
}

void buyupgrade::showLevel() {
    transform().child(kLevelText).object().requireComponent<Text>().text = std::to_string(level) + " / 10";
}

void buyupgrade::setPriceText(const std::string& text) {
    transform().child(kPriceText).object().requireComponent<Text>().text = text;
}

void buyupgrade::saveLevel() {
    world().prefs().setInt(keys::upgrade(bikenumber, kind()), level);
}

// Every bike's widgets live in the scene while only one bike is on the turntable: the turbo of a bike
// not on show is not there to scale.
void buyupgrade::scaleTurbo() {
    if (kind() != Upgrade::Turbo || (bikenumber != kTurboBikes[0] && bikenumber != kTurboBikes[1]))
        return;
    Object* shown = world().find(garage::kShownBike);
    Object* turbo = world().find(garage::kVisibleTurbo);
    if (!shown || !turbo || shown->requireComponent<rendertiedot>().mopo != bikenumber)
        return;
    // Level 1 gives 0.621 and level 10 gives 0.81; a level never written is still 0 when
    // readLevels calls this and gives 0.6.
    float s = static_cast<float>(level) * 0.021f + 0.6f;
    turbo->transform().setLocalScale(Vec3(s, s, 0.6f));
}

void buyupgrade::minusButton(bool on) {
    transform().child(kMinusButton).object().setActive(on);
}

void minuslevel::describe(Describe<minuslevel>& d) {
    d.name("minuslevel").method("click", &minuslevel::click);
}

// Must sit on a direct child of the widget, because only the immediate parent is asked for its
// buyupgrade.
void minuslevel::click() {
    transform().parent()->object().requireComponent<buyupgrade>().minuspower();
}

} // namespace ks
