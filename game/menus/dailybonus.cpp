#include "game/menus/dailybonus.h"

#include "engine/core/calendar.h"
#include "engine/core/preferences.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/common/coin_format.h"
#include "game/common/saved_values.h"
#include "game/menus/names.h"

namespace ks {

void dailybonus::describe(Describe<dailybonus>& d) {
    d.name("dailybonus").field("howmanyday", &dailybonus::howmanyday).field("dayis", &dailybonus::dayis);
    d.field("internetday", &dailybonus::internetday).field("lastday", &dailybonus::lastday);
    d.field("coins", &dailybonus::coins).templateName("socialmainos", &dailybonus::socialmainos);
}

// A day is the whole local date, so the same day of the month in another month is a new day; a day
// stored by an older version as the bare day of the month never equals a date and counts as new once.
void dailybonus::start() {
    readToday();
    readCount();
    readLastDay();
    if (lastday == dayis)
        return;
    howmanyday = addClamped(howmanyday, 1); // a damaged save may already hold the largest int
    showSocialPopupOnce();
    recordNewDay();
    showCoins();
}

void dailybonus::update() {
    const Input* input = world().system<Input>();
    if (input && input->getKeyDown(Key::Escape))
        world().quit();
}

void dailybonus::readToday() {
    dayis = localToday(world()).iso();
    internetday = dayis;
}

void dailybonus::readCount() {
    howmanyday = world().prefs().hasKey("howmanyday") ? world().prefs().getInt("howmanyday") : 0;
}

void dailybonus::readLastDay() {
    PreferenceStore& prefs = world().prefs();
    if (prefs.hasKey("lastday")) {
        lastday = prefs.getString("lastday");
        return;
    }
    lastday = dayis;
    prefs.setString("lastday", dayis);
}

void dailybonus::showSocialPopupOnce() {
    PreferenceStore& prefs = world().prefs();
    if (prefs.hasKey("socialyet5"))
        return;
    Transform& canvas = world().require(menus::kCanvas).transform();
    world().instantiate(socialmainos, canvas).transform().setLocalPosition(Vec3(0));
    prefs.setInt("socialyet5", 1);
}

void dailybonus::recordNewDay() {
    PreferenceStore& prefs = world().prefs();
    prefs.setFloat("dailyrecord", 0.0f);
    prefs.setInt("doublecoinswatched", 0);
    prefs.setString("lastday", dayis);
    prefs.setInt("howmanyday", howmanyday);
}

void dailybonus::showCoins() {
    coins = world().prefs().getInt("coins");
    world().require(menus::kCoinText).requireComponent<Text>().text = formatCoins(coins, ZeroForm::Digit);
}

} // namespace ks
