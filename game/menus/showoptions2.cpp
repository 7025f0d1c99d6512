/*
 * Turns the number set on a menu button into an action. The open and the close action each hand
 * their own table to one dispatcher, which runs the first row whose number matches. The two tables
 * are independent, so a number may open without closing, such as 9, or close without opening, such
 * as 15. Pausing and resuming a ride are passed on to functions outside the class.
 */
#include "game/menus/showoptions2.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "game/menus/ride_pause.h"

namespace ks {

namespace {

constexpr Vec3 kParkedFar{9990, 150, 0};

} // namespace

void showoptions2::describe(Describe<showoptions2>& d) {
    d.name("showoptions2")
        .field("shownumber", &showoptions2::shownumber)
        .field("ratio", &showoptions2::ratio)
        .templateName("playerhelper1a", &showoptions2::playerhelper1a,
                      true) // only the league window needs it
        .method("showopti", &showoptions2::showopti)
        .method("hideoptions", &showoptions2::hideoptions);
}

// A window some scenes keep off screen; scenes without it are fine.
void showoptions2::start() {
    // The lookup throws where the window does not exist; guarded absorbs that, so start still
    // completes.
    guarded([&] { world().require("restoremenuopen").transform().setLocalPosition(kParkedFar); });
}

// The cases of each action by number; the garage's cases join these tables with their menus.
std::span<const showoptions2::Case> showoptions2::openCases() {
    // Static because the returned span only points at the array, which must outlive the call. The
    // ladder numbers are not their bases: 1000 runs openLadder(200), which lists opponents 201 to
    // 300.
    static constexpr Case cases[] = {
        {1, &showoptions2::openLeague},
        {2, &showoptions2::openParts},
        {5, &showoptions2::openStatsWindow},
        {6, &showoptions2::openBoardOf<0>},
        {66, &showoptions2::openBoardOf<1>},
        {666, &showoptions2::openBoardOf<2>},
        {6666, &showoptions2::openBoardOf<3>},
        {600, &showoptions2::openRanking},
        {100, &showoptions2::openLadderOf<100>},
        {1000, &showoptions2::openLadderOf<200>},
        {10000, &showoptions2::openLadderOf<300>},
        {100000, &showoptions2::openLadderOf<400>},
        {3, &showoptions2::openPaint},
        {4, &showoptions2::openUpgrades},
        {8, &showoptions2::openName},
        {9, &showoptions2::startFreeRide},
        {10, &showoptions2::openStandings},
        {11, &showoptions2::pauseRide},
        {12, &showoptions2::startFreeRideHere},
        {13, &showoptions2::startDailyEvent},
        {77, &showoptions2::closeEverything},
        {112, &showoptions2::startStoredRide},
        {222, &showoptions2::openSell},
        {1011, &showoptions2::openStatsTab},
        {1122, &showoptions2::openCustomTab},
        {1123, &showoptions2::openRaceTab},
        {10111, &showoptions2::openSettings},
    };
    return cases;
}

std::span<const showoptions2::Case> showoptions2::closeCases() {
    // A number need not undo its open case: 12 starts a ride when opened but removes an overlay
    // when closed, and the league opened by 1 is closed by 15.
    static constexpr Case cases[] = {
        {1, &showoptions2::clickOnly},          {2, &showoptions2::closeParts},
        {3, &showoptions2::closePaint},         {4, &showoptions2::closeUpgrades},
        {5, &showoptions2::closeStatsWindow},   {6, &showoptions2::closeRanking},
        {8, &showoptions2::closeName},          {11, &showoptions2::resumeRide},
        {12, &showoptions2::closeOverlay},      {15, &showoptions2::closeLeague},
        {16, &showoptions2::closeList},         {222, &showoptions2::closeSell},
        {2222, &showoptions2::closeFullSeries}, {10111, &showoptions2::closeSettings},
    };
    return cases;
}

void showoptions2::showopti() {
    dispatch(openCases());
}

void showoptions2::hideoptions() {
    dispatch(closeCases());
}

void showoptions2::dispatch(std::span<const Case> cases) {
    // The number is read at each press, so a changed shownumber takes effect at once. Keep numbers
    // unique within a table: a second row with the same number would never run.
    auto found =
        std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.number == shownumber; });
    if (found != cases.end())
        (this->*found->run)();
}

// The ks:: is needed here, since inside the class the plain name means this member, which takes no
// world.
void showoptions2::pauseRide() {
    ks::pauseRide(world());
}

void showoptions2::resumeRide() {
    ks::resumeRide(world());
}

} // namespace ks
