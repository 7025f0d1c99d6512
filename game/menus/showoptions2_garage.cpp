// showoptions2 in the garage: the open and close cases of its panels, the league window and the
// ride starts.
#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/selectable.h"
#include "engine/ui/video_player.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/menus/garage_menu_steps.h"
#include "game/menus/names.h"
#include "game/menus/showoptions2.h"

namespace ks {

using namespace menu;

namespace {

/// The paint menu's view of the bike.
constexpr float kPaintFieldOfView = 71.4f;
/// The league's first fill comes this much later on the first opening ever.
constexpr float kFirstFillDelay = -200.0f;

// Looked up afresh on each call, because the league's object comes and goes and a kept reference
// could outlive it. Callers that may run without a league must check for it first.
Component& league(World& world) {
    return world.require(menus::kLeague).requireComponentNamed(menus::kLeagueClass);
}

/// The modes "maa" the garage starts.
constexpr int kFreeRide = 999;
// The mode alone does not mark the daily event; startRide also sets "dailyevent" to 1 for it.
constexpr int kDailyEvent = 0;

/// The ride starts that are not a league heat: the ride must not take them for one.
void notALeagueHeat(World& world) {
    // The value lives in the preferences, so one left by an earlier heat would otherwise carry
    // over into this ride.
    world.prefs().setInt("playerisin", 0);
}

} // namespace

// ---- open --------------------------------------------------------------------------------------

void showoptions2::openLeague() {
    World& w = world();
    backButtons(w, yellow, arrowback);
    click(w);
    bikeToMopo(w);
    move(w, {"levelwindow"}, Vec3(0));
    sliders(w, false);
    pivot(w, kP1);
    league(w).call(menus::kFillSeries);
    // Whether the key exists decides, not its value; firstLeagueOpening writes it, so this branch
    // is taken once per save.
    if (!w.prefs().hasKey("firstpress"))
        firstLeagueOpening();
    tabsHidden(w);
}

void showoptions2::openStandings() {
    World& w = world();
    backButtons(w, yellow, arrowback);
    // Needs the league's object, so this case only works while the league is open. The standings
    // are filled before the window moves into view.
    league(w).call(menus::kFillStandings);
    w.require("levelmenu").transform().child(0).object().setActive(true);
    sliders(w, false);
    click(w);
    move(w, {"levelmenu"}, Vec3(0));
    tabsHidden(w);
}

void showoptions2::firstLeagueOpening() {
    World& w = world();
    // Written before the lookups below, so a missing button or canvas cannot make the first
    // opening repeat.
    w.prefs().setInt("firstpress", 1);
    // Takes the four series buttons and the back button out of use as the hint appears; a button
    // may carry several Selectables, so each one is switched off.
    for (const char* b :
         {"seriesbutton2", "seriesbutton3", "seriesbutton4", "seriesbutton5", "primarybackbutton"})
        for (Selectable* s : w.require(b).getComponents<Selectable>())
            s->interactable = false;
    Transform& canvas = w.require("Canvas").transform();
    Object& hint = w.instantiate(playerhelper1a, canvas.position(), canvas.rotation());
    hint.transform().setParent(&canvas, false);
    // Set after the parenting, because a local position counts from the parent: zero puts the hint
    // on the canvas's own origin.
    hint.transform().setLocalPosition(Vec3(0));
    // setField reports an unknown field by returning false; throwing keeps a renamed member from
    // going unnoticed.
    if (!league(w).setField(menus::kFillTimer, kFirstFillDelay))
        throw MissingObject("draggamelogic has no tayttotimer");
}

void showoptions2::openParts() {
    World& w = world();
    click(w);
    // Opening a panel also parks its rivals, since any of them may still be in view from an
    // earlier button.
    moveTo(w, "partsmenu", "menuparent");
    move(w, {"paintmenu", "upgradeskehys", "sellmenu"}, kH1);
    moveTo(w, "mopoinfomenu", "mopoinfopaikka");
    sliders(w, false);
    pivot(w, kP1);
    tabsHidden(w);
}

void showoptions2::openPaint() {
    World& w = world();
    w.require("Main Camera").requireComponent<Camera>().fieldOfView = kPaintFieldOfView;
    click(w);
    moveTo(w, "paintmenu", "menuparent3");
    move(w, {"upgradeskehys", "partsmenu", "partsmenu2", "sellmenu", "mopoinfomenu"}, kH1);
    auto bike =
        w.require(menus::kShownBike).requireComponentNamed(menus::kStatsClass).getField(menus::kShownIndex);
    // A missing field or one that is not an int counts as bike 0, so the paint preference read
    // next is then bike 0's.
    int b = bike && std::holds_alternative<int>(*bike) ? std::get<int>(*bike) : 0;
    // The sliders are switched on only while this bike's paint preference is 0; with another value
    // this case leaves them as they were.
    if (w.prefs().getInt(keys::paintMopo(b)) == 0)
        sliders(w, true);
    tabsHidden(w);
    pivot(w, kP2);
}

void showoptions2::openUpgrades() {
    World& w = world();
    click(w);
    moveTo(w, "upgradeskehys", "menuparent3");
    move(w, {"paintmenu"}, kH2);
    move(w, {"partsmenu", "partsmenu2", "sellmenu"}, kH1);
    sliders(w, false);
    moveTo(w, "mopoinfomenu", "mopoinfopaikka");
    // Stays off while the upgrades are open; closeUpgrades passes true again.
    drag(w, false);
    pivot(w, kP2);
    tabsHidden(w);
}

void showoptions2::openName() {
    World& w = world();
    click(w);
    move(w, {"namemenu"}, Vec3(0));
    tabsHidden(w);
    sliders(w, false);
}

void showoptions2::openSell() {
    World& w = world();
    click(w);
    move(w, {"sellmenu"}, Vec3(0));
    // The sell panel belongs to another folder, so its method is called by name, on each opening.
    w.require(menus::kSellPanel).requireComponentNamed(menus::kSellClass).call(menus::kCheckPrize);
    move(w, {"partsmenu", "partsmenu2", "paintmenu", "upgradeskehys"}, kH1);
    moveTo(w, "mopoinfomenu", "mopoinfopaikka");
    sliders(w, false);
    pivot(w, kP1);
    tabsHidden(w);
}

namespace {

/// One tab of the bike box in view at its anchor, the other two parked.
void showTab(World& w, std::string_view tab, std::string_view anchor) {
    click(w);
    move(w, {"partsmenu", "partsmenu2", "paintmenu", "upgradeskehys"}, kH1);
    moveTo(w, tab, anchor);
    // The tab just placed must be skipped or it would be parked again: for "statspohja" the loop
    // moves only "racepohja" and "kustompohja".
    for (std::string_view other : {"racepohja", "statspohja", "kustompohja"})
        if (other != tab)
            move(w, {other}, kH1);
    pivot(w, kP1);
}

} // namespace

void showoptions2::openStatsTab() {
    showTab(world(), "statspohja", "menuparent5");
}

void showoptions2::openCustomTab() {
    showTab(world(), "kustompohja", "menuparent5");
}

void showoptions2::openRaceTab() {
    World& w = world();
    showTab(w, "racepohja", "menuparent6");
    w.require("racepohja").transform().child(0).object().setActive(true);
    w.require(menus::kVideoPlayer).requireComponent<VideoPlayer>().play();
    // The refit comes before the statistics are stored, so keep these two calls in this order.
    refitShownBike(w);
    w.require(menus::kShownBike).requireComponentNamed(menus::kStatsClass).call(menus::kStoreStats);
}

void showoptions2::openSettings() {
    World& w = world();
    click(w);
    // Parks the four part menus and all three tabs, whichever was open, before the settings come
    // into view; closeSettings parks the same seven.
    move(w,
         {"partsmenu", "partsmenu2", "paintmenu", "upgradeskehys", "statspohja", "racepohja", "kustompohja"},
         kH1);
    pivot(w, kP1);
    move(w, {"settingsmenu"}, Vec3(0));
}

void showoptions2::closeEverything() {
    World& w = world();
    click(w);
    tabsHidden(w);
    sliders(w, false);
    move(w, {"mystatswindow"}, kH4);
    parkPaintAndParts(w);
    move(w, {"levelwindow", "levelmenu"}, kH3);
    // The league's object comes and goes with the league; without it there is no fill to stop.
    if (w.find(menus::kLeague))
        league(w).call(menus::kCloseLeague);
    move(w, {"fullseriesmenu", "sellmenu"}, kH3);
    move(w, {"dailyrankingmenu"}, kH4);
    // Undoes the highlighted button and back arrow that opening the league, the standings or the
    // ranking put there.
    backButtons(w, empty, empty);
}

// ---- ride starts -------------------------------------------------------------------------------

namespace {

/// A ride of mode `maa` with the bike on show; the free ride button of the main view also puts the
/// view back first and parks the tabs.
void startRide(World& w, int maa, bool daily, bool fromMainView) {
    if (fromMainView)
        pivot(w, kP1);
    click(w);
    // The mode goes into the preferences, which outlast the scene change, so it must be written
    // before the ride scene loads. A free ride stores 999, the daily event 0.
    w.prefs().setInt("maa", maa);
    if (daily)
        w.prefs().setInt("dailyevent", 1);
    notALeagueHeat(w);
    // A paused ride leaves the time scale at 0, and the next ride must not begin frozen.
    w.setTimeScale(1.0f);
    loading(w);
    if (fromMainView)
        tabsHidden(w);
    bikeToMopo(w);
    w.loadScene(kRideScene);
    sliders(w, false);
}

} // namespace

// The main view's button, hence the last argument: the view is put back and the tabs are parked as
// well.
void showoptions2::startFreeRide() {
    startRide(world(), kFreeRide, false, true);
}

void showoptions2::startFreeRideHere() {
    startRide(world(), kFreeRide, false, false);
}

void showoptions2::startDailyEvent() {
    startRide(world(), kDailyEvent, true, false);
}

void showoptions2::startStoredRide() {
    // Writes no "maa", unlike startRide, so the ride runs in whatever mode the preferences already
    // hold.
    World& w = world();
    w.setTimeScale(1.0f);
    loading(w);
    notALeagueHeat(w);
    bikeToMopo(w);
    w.loadScene(kRideScene);
}

// ---- close -------------------------------------------------------------------------------------

void showoptions2::clickOnly() {
    click(world());
}

void showoptions2::closeParts() {
    World& w = world();
    click(w);
    move(w, {"partsmenu", "partsmenu2", "paintmenu", "upgradeskehys"}, kH1);
    // The prize returns to 0 before the bike is refitted. If the field is missing the throw comes
    // after the menus are parked but before the refit.
    if (!w.require(menus::kPartsButton).requireComponentNamed(menus::kPartsClass).setField(menus::kPrize, 0))
        throw MissingObject("saveparts has no prize");
    refitShownBike(w);
    drag(w, true);
    pivot(w, kP1);
}

void showoptions2::closePaint() {
    World& w = world();
    click(w);
    move(w, {"paintmenu", "upgradeskehys", "partsmenu", "partsmenu2"}, kH1);
    sliders(w, false);
    drag(w, true);
    pivot(w, kP1);
}

void showoptions2::closeUpgrades() {
    World& w = world();
    click(w);
    move(w, {"upgradeskehys"}, kH1);
    parkPaintAndParts(w);
    drag(w, true);
    pivot(w, kP1);
}

void showoptions2::closeStatsWindow() {
    World& w = world();
    click(w);
    move(w, {"mystatswindow"}, kH3);
    parkPaintAndParts(w);
    drag(w, true);
}

void showoptions2::closeRanking() {
    World& w = world();
    // Switches off the child that openBoard switches on, so the window opens next time without the
    // last board showing.
    w.require("dailyrankingmenu").transform().child(0).object().setActive(false);
    click(w);
    move(w, {"dailyrankingmenu"}, kH4);
    parkPaintAndParts(w);
    drag(w, true);
}

void showoptions2::closeName() {
    World& w = world();
    click(w);
    move(w, {"namemenu"}, kH3);
    drag(w, true);
}

// The close button of an instantiated overlay removes the overlay; without one nothing happens.
void showoptions2::closeOverlay() {
    // The button sits directly under the overlay's root, so destroying the parent takes the button
    // away too.
    if (Transform* parent = transform().parent())
        world().destroy(parent->object());
}

void showoptions2::closeLeague() {
    move(world(), {"levelwindow"}, kH3);
    // Expects the league's object to exist, as this closes its window; closeEverything can run
    // without a league and so looks for it first.
    league(world()).call(menus::kCloseLeague);
}

void showoptions2::closeList() {
    World& w = world();
    move(w, {"levelmenu"}, kH3);
    w.require("dailystats").transform().child(0).object().setActive(true);
    // Puts the list's content back at its origin, so a scrolled list does not reopen where it was
    // left. The handle must be set in the scene for buttons numbered 16.
    contentlevels->transform().setLocalPosition(Vec3(0));
}

void showoptions2::closeSell() {
    move(world(), {"sellmenu"}, kH3);
}

void showoptions2::closeFullSeries() {
    move(world(), {"fullseriesmenu"}, kH3);
}

void showoptions2::closeSettings() {
    World& w = world();
    click(w);
    move(w,
         {"partsmenu", "partsmenu2", "paintmenu", "upgradeskehys", "statspohja", "racepohja", "kustompohja"},
         kH1);
    pivot(w, kP1);
    move(w, {"settingsmenu"}, kH4);
}

} // namespace ks
