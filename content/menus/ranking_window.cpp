/*
 * Builds a window with a scrolling board on the left and a column of actions on the right, and
 * connects both to one backend object. The backend is created first because the buttons' calls
 * target it, and it is then given the list that holds the rows. The rows are made once, empty, and
 * stay in place for whichever board is shown. The name menu's buttons are rewired to the same
 * backend, so that menu has to exist before this runs.
 */
#include "content/menus/ranking_window.h"

#include <string>

#include "content/common/anchors.h"
#include "content/data/colours.h"
#include "content/garage/garage_ui.h"
#include "content/garage/league_window.h"
#include "content/ride/ride_spawner.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/LeaderboardManager.h"
#include "game/menus/backendoma.h"

namespace ks::content {

namespace {

// The offset that keeps the window out of sight until it is opened.
constexpr Vec3 kH4{99990, 0, 0};
// Distance between the centres of two rows. Rows are drawn 4 shorter, which leaves the gap between
// them.
constexpr float kRowPitch = 40.0f;

/// The boards' buttons: their menu case and caption.
struct BoardButton {
    // Passed to the button as its menu case, so it must match a case the menu switch knows.
    int number;
    const char* caption;
};
constexpr BoardButton kBoardButtons[] = {
    {6, "1/4 mile"}, {66, "Time attack"}, {666, "1/8 mile"}, {6666, "1/4 manual"}};

/// Child 0 of the window: what a board shows (title, own time, the rows), off until a board opens.
Object& boardPart(World& world, Transform& window) {
    Object& part = world.create("rankingboard", &window);
    RectTransform::ensure(part).stretch();
    // Fixes the index explicitly, so the part is the first child whatever the panel already holds.
    part.transform().setSiblingIndex(0);
    Object& side = garagePanel(world, "rankingpanel", part.transform(), {kLeft, Vec2(300, 0), Vec2(580, 640)},
                               kListBackground);
    garageLabel(world, "rankingtitle", side.transform(), {kTop, Vec2(0, -24), Vec2(560, 36)}, 26,
                "Leaderboard", kGold);
    garageLabel(world, "mydailyscore", side.transform(), {kTop, Vec2(0, -60), Vec2(560, 32)}, 22, "",
                kAccentOrange);
    Object& port = garagePanel(world, "rankingviewport", side.transform(),
                               {kCentre, Vec2(0, -38), Vec2(550, 540)}, Vec4(0, 0, 0, 0.35f));
    // Clips the list to the viewport: at 540 high it shows 13.5 rows of 40, and the rest would
    // otherwise spill over the window.
    port.addComponent<RectMask>();
    Object& list = world.create("rankingcontent", &port.transform());
    // The height is the pitch times the row count, so the scroll range follows if the count
    // changes.
    RectTransform::ensure(list).place(kTop, kTop, kTop, Vec2(540, kRowPitch * backendoma::kBoardRows));
    for (int i = 0; i < backendoma::kBoardRows; ++i) {
        // Half a pitch puts the first row's centre inside the top edge: row 0 sits at -20, row 1
        // at -60, row 2 at -100.
        float y = -kRowPitch / 2 - kRowPitch * static_cast<float>(i);
        Object& row = garagePanel(world, "rankingrow", list.transform(),
                                  {kTop, Vec2(0, y), Vec2(530, kRowPitch - 4)}, kListRow);
        // The rows all share one object name, so the tag is what marks them as a group.
        row.setTag("dailytag");
        // The row's image lets touches through, so it does not take a drag meant for the scroll
        // area behind it.
        row.getComponent<Image>()->raycastTarget = false;
        garageLabel(world, "rankingrowtext", row.transform(), {kCentre, Vec2(0), Vec2(510, kRowPitch - 4)},
                    20, "");
    }
    port.addComponent<ScrollRect>().content = Handle<RectTransform>(list.requireComponent<RectTransform>());
    part.setActive(false);
    // Returns the rows' parent, not the part that was just switched off; the backend keeps this
    // one.
    return list;
}

/// Right of the rows: the four boards, the sign-in and the cloud copy with its confirmation.
void sideButtons(World& world, Transform& window, Object& backend) {
    Object& side = garagePanel(world, "rankingbuttons", window, {kRight, Vec2(-190, 0), Vec2(340, 640)},
                               kListBackground);
    Transform& s = side.transform();
    garageLabel(world, "boardstitle", s, {kTop, Vec2(0, -28), Vec2(320, 36)}, 26, "Leaderboards", kGold);
    // The count must equal the number of entries in the button table. The buttons go down in steps
    // of 58: -80, -138, -196, -254.
    for (int i = 0; i < 4; ++i)
        menuButton(world, "boardbutton" + std::to_string(i + 1), s,
                   {kTop, Vec2(0, -80.0f - 58.0f * static_cast<float>(i)), Vec2(280, 50)},
                   kBoardButtons[i].caption, kBoardButtons[i].number, "showopti", kAccentOrange);
    garageLabel(world, "cloudtitle", s, {kTop, Vec2(0, -340), Vec2(320, 32)}, 22, "Coins in the cloud",
                kGold);
    Object& signIn = garageButton(world, "rankingbutton", s, {kTop, Vec2(0, -385), Vec2(280, 50)}, "Sign in",
                                  UiCall{}, kGarageButton);
    signIn.addComponent<LeaderboardManager>();
    // Assigning one call replaces whatever the empty call left in the list, so a tap runs exactly
    // this operation.
    signIn.requireComponent<Button>().onClick.assign(1, UiCall::on(signIn, "kirjaaennenostoo"));
    garageButton(world, "cloudsavebutton", s, {kTop, Vec2(0, -443), Vec2(280, 50)}, "Save coins",
                 UiCall::on(backend, "reggausjatallennus"), kGoGreen);
    Object& restore = garageButton(world, "cloudrestorebutton", s, {kTop, Vec2(0, -501), Vec2(280, 50)},
                                   "Restore coins", UiCall{}, kDangerRed);
    // A restore locks the bikes and tracks again: it asks first.
    Object& confirm = garagePanel(world, "cloudrestoreconfirm", s, {kCentre, Vec2(0), Vec2(330, 630)},
                                  Vec4(0.15f, 0.04f, 0.04f, 0.97f));
    // The tap only opens the question. The backend is not called until the answer is "Restore".
    restore.requireComponent<Button>().onClick.assign(1, UiCall::on(confirm, kSetActive, true));
    garageLabel(world, "cloudrestorequestion", confirm.transform(), {kCentre, Vec2(0, 120), Vec2(310, 200)},
                22, "Take the coins of the\ncloud copy? Bikes and\ntracks are locked again.");
    Object& yes =
        garageButton(world, "cloudrestoreyes", confirm.transform(), {kCentre, Vec2(0, -20), Vec2(240, 56)},
                     "Restore", UiCall::on(backend, "loginjalataus"), kDangerRed);
    // Added behind the backend's call, so the answer both starts the restore and closes the
    // question.
    yes.requireComponent<Button>().onClick.push_back(UiCall::on(confirm, kSetActive, false));
    garageButton(world, "cloudrestoreno", confirm.transform(), {kCentre, Vec2(0, -90), Vec2(240, 56)}, "Keep",
                 UiCall::on(confirm, kSetActive, false), kGarageButton);
    // Switched off once its contents are built. As the last child of the column it is drawn over
    // the other buttons, and at 330 by 630 it nearly fills the 340 by 640 panel.
    confirm.setActive(false);
}

} // namespace

void buildRankingWindow(World& world) {
    Transform& canvas = world.require("Canvas").transform();
    // Under the player's name and coins, right of the league's back button; drawn under the window it
    // opens and under the league's window, which covers it.
    Object& open = menuButton(world, "rankingsbutton", canvas, {Vec2(0, 1), Vec2(200, -160), Vec2(250, 50)},
                              "Leaderboards", 600, "showopti", kAccentOrange);
    drawUnder(world, open.transform(), {"levelwindow"});
    Object& backend = world.create("backend");
    auto& b = backend.addComponent<backendoma>();
    b.loading = kLoadingIcon;
    Object& window = hiddenPanel(world, "dailyrankingmenu", canvas, {kCentre, Vec2(0), Vec2(1000, 660)}, kH4);
    // The window's own background is fully transparent; the visible backgrounds are those of the
    // two panels inside it.
    window.requireComponent<Image>().colour = Vec4(0, 0, 0, 0);
    b.rankingcontent = Handle<Object>(boardPart(world, window.transform()));
    sideButtons(world, window.transform(), backend);
    closeButton(world, window.transform(), 6);
    // The name menu's confirmations are the backend's.
    Object& menu = world.require("namemenu");
    // Replaces the calls the button had, so the name is confirmed through the backend alone. The
    // second button below calls a different operation, "savename".
    world.require("savenamebutton")
        .requireComponent<Button>()
        .onClick.assign(1, UiCall::on(backend, "savename2"));
    garageButton(world, "savenameboardbutton", menu.transform(),
                 {Vec2(0.5f, 0), Vec2(170, 50), Vec2(120, 56)}, "Ranking", UiCall::on(backend, "savename"),
                 kAccentOrange);
    giveMenuLooks(world);
}

} // namespace ks::content
