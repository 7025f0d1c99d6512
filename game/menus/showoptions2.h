#pragma once
// The menu switch on every menu button: its number picks what the button's open action
// (`showopti`) and close action (`hideoptions`) do; in the ride, number 11 pauses and resumes.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace ks {

struct Sprite;

class showoptions2 : public Component {
public:
    KS_COMPONENT(showoptions2)

    /// Selects the case both actions run; set per button in the scene.
    int shownumber = 1;
    /// The opponent list's content object, reset by the list panel's close.
    Handle<Object> contentlevels;
    /// The object whose `enemy` component holds the opponent names.
    Handle<Object> enemy;
    /// The win ratio the statistics window showed last.
    float ratio = 0.0f;
    /// Back-button looks: highlighted, plain, and the back arrow.
    std::shared_ptr<const Sprite> yellow;
    std::shared_ptr<const Sprite> empty;
    std::shared_ptr<const Sprite> arrowback;
    /// Template of the hint shown over the league window on its first opening ever.
    std::string playerhelper1a;

    void start() override;

    /// The open action of `shownumber`; a number without a case does nothing.
    void showopti();
    /// The close action of `shownumber`; a number without a case does nothing.
    void hideoptions();

    /// One numbered case of an action.
    struct Case {
        int number;
        void (showoptions2::*run)();
    };

private:
    static std::span<const Case> openCases();
    static std::span<const Case> closeCases();
    void dispatch(std::span<const Case> cases);
    void pauseRide();
    void resumeRide();

    // The garage's open cases.
    void openLeague();
    void openStandings();
    void openParts();
    void openPaint();
    void openUpgrades();
    void openName();
    void openSell();
    void openStatsTab();
    void openCustomTab();
    void openRaceTab();
    void openSettings();
    void closeEverything();
    void startFreeRide();
    void startFreeRideHere();
    void startDailyEvent();
    void startStoredRide();
    void firstLeagueOpening();
    void openStatsWindow();
    /// The ladder list of opponents `base` + 1 to `base` + 100.
    void openLadder(int base);
    template <int Base> void openLadderOf() { openLadder(Base); }
    void ladderRow(Transform& row, int base, int i, const std::vector<std::string>* names);
    void openRanking();
    /// Board 0 to 3 of the ranking window: 1/4 mile, time attack, 1/8 mile, manual gears.
    void openBoard(int board);
    template <int Board> void openBoardOf() { openBoard(Board); }
    // The garage's close cases.
    void clickOnly();
    void closeParts();
    void closePaint();
    void closeUpgrades();
    void closeStatsWindow();
    void closeRanking();
    void closeName();
    void closeOverlay();
    void closeLeague();
    void closeList();
    void closeSell();
    void closeFullSeries();
    void closeSettings();
};

} // namespace ks
