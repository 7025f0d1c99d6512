/*
 * Fills the upgrades menu with a hidden page for each bike in the table, each holding four
 * purchase widgets in a two by two grid. A widget carries its bike number, kind and price, and its
 * taps go to components on its own objects.
 */
#include "content/garage/garage_upgrades.h"

#include <string>

#include "content/common/anchors.h"
#include "content/data/colours.h"
#include "content/data/garage_bikes.h"
#include "content/garage/garage_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/garage/upgrades/buyupgrade.h"
#include "game/garage/upgrades/upgradepages.h"

namespace ks::content {

namespace {

const Vec2 kWidgetSize{215, 110};

struct Kind {
    const char* caption;
    // Despite reading like a flag, this takes four values, 0 to 3, one for each kind.
    int isrpm;
    /// The kind's price against the bike's upgrade base price, in tenths.
    int priceTenths;
};
constexpr Kind kKinds[] = {{"Engine", 0, 10}, {"Revs", 1, 10}, {"Suspension", 2, 10}, {"Turbo", 3, 15}};

// Children by index: 0 price, 1 caption, 2 level, 3 the minus button (off until the level is above 1).
void widget(World& world, Transform& page, int bike, int k, int base) {
    const Kind& kind = kKinds[k];
    // Even k goes left and the first two go on top. Centres 224 and 120 apart leave gaps of 9 and
    // 10 between widgets of 215 by 110.
    Vec2 at(k % 2 == 0 ? -112.0f : 112.0f, k < 2 ? 45.0f : -75.0f);
    Object& w =
        garagePanel(world, "upgrade" + std::to_string(k), page, {kCentre, at, kWidgetSize}, kGarageButton);
    auto& up = w.addComponent<buyupgrade>();
    up.isrpm = kind.isrpm;
    up.bikenumber = bike;
    // Multiplying first keeps the half in 1.5: a base of 1250 gives 18750 / 10 = 1875, where 15 /
    // 10 alone would be 1. Any remainder is dropped.
    up.prize = base * kind.priceTenths / 10;
    w.addComponent<Button>().onClick.push_back(UiCall::on(w, "click"));
    garageLabel(world, "price", w.transform(), {kCentre, Vec2(0, -30), Vec2(200, 30)}, 22, "", kGold);
    garageLabel(world, "caption", w.transform(), {kCentre, Vec2(0, 30), Vec2(200, 30)}, 22, kind.caption);
    garageLabel(world, "level", w.transform(), {kCentre, Vec2(0, 0), Vec2(200, 30)}, 20, "1 / 10");
    // The call needs the button as its target, so the button is made with an empty one and bound
    // afterwards.
    Object& minus = garageButton(world, "minusbutton", w.transform(),
                                 {Vec2(0, 1), Vec2(24, -22), Vec2(40, 36)}, "-", UiCall{}, kDangerRed);
    minus.addComponent<minuslevel>();
    minus.getComponent<Button>()->onClick.push_back(UiCall::on(minus, "click"));
    minus.setActive(false);
}

} // namespace

void addUpgradePages(World& world, Object& menu) {
    menu.addComponent<upgradepages>();
    // Counts along with the table, so a page's name and its widgets' bike number both follow row
    // order.
    int bike = 0;
    for (const GarageBike& b : garageBikes()) {
        Object& page = world.create("upgrades" + std::to_string(bike), &menu.transform());
        RectTransform::ensure(page).stretch();
        for (int k = 0; k < 4; ++k)
            widget(world, page.transform(), bike, k, b.upgradePrice);
        page.setActive(false);
        ++bike;
    }
}

} // namespace ks::content
