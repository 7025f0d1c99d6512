#include "content/garage/ladder_window.h"

#include <string>

#include "content/bike/bike_paint.h"
#include "content/common/anchors.h"
#include "content/common/shape.h"
#include "content/common/sprites.h"
#include "content/data/colours.h"
#include "content/data/ladder_names.h"
#include "content/garage/garage_ui.h"
#include "content/garage/league_window.h"
#include "content/modes/drag/opponent_tables.h"
#include "engine/render/primitives.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/showoptions2.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/league/startchallenge.h"
#include "game/modes/league/startcompeti.h"

namespace ks::content {

namespace {

constexpr int kRows = 100;
constexpr float kRowPitch = 56.0f;
/// The opponent stand: right of the turntable and behind it, in the garage camera's view.
const Vec3 kStandFromTurntable{2.6f, 0.0f, 2.2f};

/// The garage's opponent tables: names on a resting `enemy` (its ride hooks never run here) and the
/// bikes on the preview builder.
void opponents(World& world, const BikePaint& paint) {
    Object& holder = world.create("enemy");
    auto& names = holder.addComponent<enemy>();
    names.names = ladderNames();
    names.setEnabled(false);
    auto& s = world.create("enemyspawn").addComponent<enemyspawn>();
    s.isgarage = 1;
    std::vector<OpponentBike> bikes;
    for (int n = 1; n <= kLadderOpponents; ++n)
        bikes.push_back(ladderBike(n));
    setOpponentBikes(s, bikes);
    s.specialpaint = paint.special;
}

void opponentStand(World& world, const BikePaint& paint) {
    Vec3 at = world.require("renderplace").transform().position() + kStandFromTurntable;
    Object& stand = place(world, "opponentstand", nullptr, at, Vec3(0, -30, 0));
    shape(world, "opponentstandbase", primitives::cylinder(1.0f, 0.06f, 40), paint.chassis,
          &stand.transform(), Vec3(0, -0.03f, 0));
    // The builder puts the bike one unit along x from here, on its wheels.
    place(world, "enemyplacee", &stand.transform(), Vec3(-1.0f, 0.5f, 0));
}

/// A ladder row: the beaten mark (child 0), the rank label, the name, pressed to choose the opponent.
void ladderRow(World& world, Transform& list, int i, const std::shared_ptr<const Sprite>& gold) {
    float y = -kRowPitch / 2 - 2 - kRowPitch * static_cast<float>(i);
    Object& row =
        garagePanel(world, "ladderrow", list, {kTop, Vec2(0, y), Vec2(540, kRowPitch - 6)}, kListRow);
    Transform& r = row.transform();
    garagePanel(world, "beaten", r, {kLeft, Vec2(24, 0), Vec2(30, 30)}, Vec4(1)).setActive(false);
    garageLabel(world, "rank", r, {kLeft, Vec2(80, 0), Vec2(70, 50)}, 24, "", kAccentOrange);
    garageLabel(world, "name", r, {kCentre, Vec2(40, 0), Vec2(360, 54)}, 20, "");
    auto& c = row.addComponent<startchallenge>();
    c.gold = gold;
    row.addComponent<Button>().onClick.push_back(UiCall::on(row, "click"));
}

Object& ladderView(World& world) {
    Transform& holder = world.require("levelmenu").transform().child(0);
    Object& view = world.create("ladderview", &holder);
    RectTransform::ensure(view).stretch();
    Object& side = garagePanel(world, "ladderpanel", view.transform(), {kLeft, Vec2(300, 0), Vec2(600, 640)},
                               kListBackground);
    garageLabel(world, "laddertitle", side.transform(), {kTop, Vec2(0, -26), Vec2(560, 40)}, 28,
                "Drag ladder", kGold);
    Object& port = garagePanel(world, "ladderviewport", side.transform(),
                               {kCentre, Vec2(0, -20), Vec2(570, 560)}, Vec4(0, 0, 0, 0.35f));
    port.addComponent<RectMask>();
    Object& list = world.create("ladderlevels", &port.transform());
    RectTransform::ensure(list).place(kTop, kTop, kTop, Vec2(560, kRowPitch * kRows));
    auto gold = discSprite("beatenmark", kGold);
    for (int i = 0; i < kRows; ++i)
        ladderRow(world, list.transform(), i, gold);
    port.addComponent<ScrollRect>().content = Handle<RectTransform>(list.requireComponent<RectTransform>());
    // Beside the list, over the stand: the chosen opponent and the start button.
    Object& pick = garagePanel(world, "opponentpanel", view.transform(),
                               {Vec2(1, 0), Vec2(-220, 90), Vec2(400, 160)}, kListBackground);
    garageLabel(world, "opponentnametext", pick.transform(), {kTop, Vec2(0, -40), Vec2(380, 70)}, 24, "",
                kGold);
    Object& start =
        garageButton(world, "startcompetion", pick.transform(), {Vec2(0.5f, 0), Vec2(0, 40), Vec2(240, 60)},
                     "select\nopponent", UiCall{}, kGoGreen, "startcompetiontext");
    start.addComponent<startcompeti>();
    start.requireComponent<Button>().onClick.assign(1, UiCall::on(start, "pressnow"));
    start.requireComponent<Button>().interactable = false;
    return list;
}

/// The statistics tab: the player's records and the four ladder lists, each showing its view.
void statisticsTab(World& world, Object& ladder) {
    Transform& tab = world.require("statspohja").transform();
    Object& standings = world.require("standingspanel");
    Object& view = world.require("ladderview");
    Object& results = world.require("dailystats").transform().child(0).object();
    menuButton(world, "mystatsbutton", tab, {kTop, Vec2(0, -80), Vec2(300, 50)}, "Records & achievements", 5,
               "showopti", kGarageButton);
    struct List {
        int number;
        const char* caption;
    };
    const List lists[] = {{100, "101-200"}, {1000, "201-300"}, {10000, "301-400"}, {100000, "401-500"}};
    garageLabel(world, "laddercaption", tab, {kTop, Vec2(0, -124), Vec2(300, 26)}, 20, "Drag ladder", kGold);
    for (int i = 0; i < 4; ++i) {
        Object& b =
            menuButton(world, "ladderbutton" + std::to_string(i + 1), tab,
                       {kTop, Vec2(i % 2 == 0 ? -76.0f : 76.0f, -160.0f - 54.0f * static_cast<float>(i / 2)),
                        Vec2(146, 46)},
                       lists[i].caption, lists[i].number, "showopti", kAccentOrange);
        // The view first: the list's case writes into it.
        auto& calls = b.requireComponent<Button>().onClick;
        calls.insert(calls.begin(),
                     {UiCall::on(standings, kSetActive, false), UiCall::on(results, kSetActive, false),
                      UiCall::on(view, kSetActive, true)});
        b.requireComponent<showoptions2>().contentlevels = Handle<Object>(ladder);
        b.requireComponent<showoptions2>().enemy = Handle<Object>(world.require("enemy"));
    }
    // The standings button shows the standings again.
    auto& calls = world.require("standingsbutton").requireComponent<Button>().onClick;
    calls.insert(calls.begin(),
                 {UiCall::on(standings, kSetActive, true), UiCall::on(view, kSetActive, false)});
}

/// The player's statistics window: its nine texts and its close button.
void statisticsWindow(World& world) {
    Object& w = world.require("mystatswindow");
    // The records on the left, the achievements list on the right; the balance stays in view above it.
    RectTransform::ensure(w).place(kCentre, kCentre, kCentre, Vec2(1220, 460));
    w.requireComponent<Image>().colour = kListBackground;
    const float x = -310.0f;
    garageLabel(world, "title", w.transform(), {kTop, Vec2(x, -26), Vec2(560, 44)}, 28, "My records", kGold);
    const char* texts[] = {"wheelie record",  "max wheeliespeed", "speed record",
                           "reaction record", "time record3",     "time record",
                           "time record2",    "total wheelie",    "total wins"};
    for (int i = 0; i < 9; ++i)
        garageLabel(world, texts[i], w.transform(),
                    {kTop, Vec2(x, -76.0f - 42.0f * static_cast<float>(i)), Vec2(560, 40)}, 22,
                    i == 8 ? "Win ratio: -" : "");
    menuButton(world, "closebutton", w.transform(), {Vec2(1, 1), Vec2(-28, -24), Vec2(44, 40)}, "X", 5,
               "hideoptions", kDangerRed);
}

} // namespace

void buildLadder(World& world, const BikePaint& paint) {
    opponents(world, paint);
    opponentStand(world, paint);
    Object& ladder = ladderView(world);
    statisticsTab(world, ladder);
    statisticsWindow(world);
    // Shown by the ladder buttons in place of the standings.
    world.require("ladderview").setActive(false);
    // The list's close puts the ladder's scroll back.
    Object& close =
        menuButton(world, "closebutton", world.require("levelmenu").transform(),
                   {Vec2(1, 1), Vec2(-28, -24), Vec2(44, 40)}, "X", 16, "hideoptions", kDangerRed);
    close.requireComponent<showoptions2>().contentlevels = Handle<Object>(ladder);
    giveMenuLooks(world);
}

} // namespace ks::content
