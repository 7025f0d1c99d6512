/*
 * Fills the statistics window with a scrolling list, one entry for each achievement the table
 * knows. Every entry carries an achi component, to which its own coin button sends "take" and the
 * window's opening button sends "check". Entries are built with empty progress and locked buttons
 * and rely on those checks to bring them up to date. The window and its opening button must exist
 * beforehand.
 */
#include "content/menus/achievements_list.h"

#include <string>

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/data/achievement_titles.h"
#include "content/data/colours.h"
#include "content/garage/garage_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/achi.h"
#include "game/menus/achievement_table.h"

namespace ks::content {

namespace {

constexpr float kRowPitch = 66.0f;
constexpr float kRowWidth = 560.0f;
const Vec4 kProgressColour{0.75f, 0.85f, 1.0f, 1.0f};

struct Pictures {
    std::shared_ptr<const Sprite> waiting = discSprite("achiwaiting", Vec4(0.35f, 0.37f, 0.42f, 1));
    std::shared_ptr<const Sprite> cash = coinSprite("achicash", kGold);
    std::shared_ptr<const Sprite> done = tickSprite("achidone", kGoGreen, Vec4(1));
};

/// Made once per run: sprites live for the whole run.
const Pictures& pictures() {
    // The static is made on the first call and then shared, so all entries point to the same three
    // sprites.
    static const Pictures p;
    return p;
}

/// An entry: the collect button (child 0), the title (child 1) and the progress (child 2).
Object& entry(World& world, Transform& list, int row, const achievements::Achievement& a) {
    std::string n = std::to_string(a.number);
    // Row 0 is centred at -35 and row 1 at -101. The 60-high panels leave gaps of 6, and the extra
    // 2 keeps the first one 5 below the top.
    float y = -kRowPitch / 2 - 2 - kRowPitch * static_cast<float>(row);
    Object& e = garagePanel(world, "achievement" + n, list,
                            {kTop, Vec2(0, y), Vec2(kRowWidth, kRowPitch - 6)}, kListRow);
    Transform& t = e.transform();
    Object& collect = garagePanel(world, "achicollect" + n, t, {kLeft, Vec2(36, 0), Vec2(48, 48)}, Vec4(1));
    collect.requireComponent<Image>().sprite = pictures().waiting;
    // Usable only once the entry's check finds the goal met.
    auto& button = collect.addComponent<Button>();
    button.interactable = false;
    // Aimed at the entry and not at the button, because the achi component is added to the entry
    // further down.
    button.onClick.push_back(UiCall::on(e, "take"));
    garageLabel(world, "achititle" + n, t, {kLeft, Vec2(228, 0), Vec2(310, kRowPitch - 6)}, 19,
                achievementTitle(a.key, a.goal))
        .alignment = TextAnchor::MiddleLeft;
    garageLabel(world, "achiprogress" + n, t, {kRight, Vec2(-92, 0), Vec2(172, kRowPitch - 6)}, 21, "",
                kProgressColour)
        .alignment = TextAnchor::MiddleRight;
    auto& c = e.addComponent<achi>();
    c.achinumber = a.number;
    c.done = pictures().done;
    c.cash = pictures().cash;
    return e;
}

Object& listView(World& world, Transform& window, int rows) {
    Object& side = garagePanel(world, "achievementspanel", window, {kRight, Vec2(-345, -6), Vec2(590, 440)},
                               Vec4(0, 0, 0, 0.25f));
    garageLabel(world, "achievementstitle", side.transform(), {kTop, Vec2(0, -22), Vec2(560, 36)}, 26,
                "Achievements", kGold);
    garageLabel(world, "achievementshint", side.transform(), {kTop, Vec2(0, -52), Vec2(560, 24)}, 17,
                "Tap a gold coin to collect 50 000 coins");
    Object& port = garagePanel(world, "achievementsviewport", side.transform(),
                               {kCentre, Vec2(0, -40), Vec2(kRowWidth + 10, 340)}, Vec4(0, 0, 0, 0.35f));
    // Cuts off the rows outside the 340-high viewport, which has room for about five of them.
    port.addComponent<RectMask>();
    Object& list = world.create("achievementslist", &port.transform());
    RectTransform::ensure(list).place(kTop, kTop, kTop,
                                      Vec2(kRowWidth, kRowPitch * static_cast<float>(rows)));
    port.addComponent<ScrollRect>().content = Handle<RectTransform>(list.requireComponent<RectTransform>());
    return list;
}

/// The wide window covers the garage's own buttons while it is open: it is drawn after all of them.
void overTheGaragesButtons(Transform& window) {
    // The last sibling is drawn last and so on top. Without a parent there is no order to change.
    if (Transform* canvas = window.parent())
        window.setSiblingIndex(canvas->childCount() - 1);
}

} // namespace

void buildAchievementsList(World& world) {
    Object& window = world.require("mystatswindow");
    overTheGaragesButtons(window.transform());
    // Both ends count, so numbers 3 to 7 make five rows. A number that find does not know leaves
    // its height free at the end of the list.
    Object& list = listView(world, window.transform(), achievements::kLast - achievements::kFirst + 1);
    // The list shows the counters as they are each time the window opens.
    auto& open = world.require("mystatsbutton").requireComponent<Button>().onClick;
    // Moves on only when find returns an achievement, so a skipped number leaves no hole between
    // entries. Each entry adds its call behind those the button already has; building the list
    // twice would double both entries and calls.
    int row = 0;
    for (int n = achievements::kFirst; n <= achievements::kLast; ++n)
        if (auto a = achievements::find(n))
            open.push_back(UiCall::on(entry(world, list.transform(), row++, *a), "check"));
}

} // namespace ks::content
