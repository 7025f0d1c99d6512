#pragma once
// Counts the days the game is played: the first garage start of a new calendar day adds one, clears the
// day's counters, shows the social pop-up once in the game's life and refreshes the coin text. It also
// quits the game when the back key is pressed in the garage.
#include <string>

#include "engine/core/component.h"

namespace ks {

class dailybonus : public Component {
public:
    KS_COMPONENT(dailybonus)

    /// Days played, as counted at this start.
    int howmanyday = 0;
    /// Today's local date, "YYYY-MM-DD".
    std::string dayis;
    /// The same text, as first computed.
    std::string internetday;
    /// The date of the last start that recorded a day.
    std::string lastday;
    /// The balance written to the coin text.
    int coins = 0;
    /// Template of the social pop-up.
    std::string socialmainos;

    void start() override;
    void update() override;

private:
    void readToday();
    void readCount();
    void readLastDay();
    void showSocialPopupOnce();
    void recordNewDay();
    void showCoins();
};

} // namespace ks
