#pragma once
// The drag league of the garage: the table of 30 riders kept in the saved game, the standings, the
// day, the weather and distance of each series, the timed fill of the five series of four while the
// league window is open, the player's join, the race-day start (or a day without the player), and
// the league's screens: the standings rows, the daily result pages and the replay after a race day.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/sprite.h"
#include "game/common/ranges.h"
#include "game/modes/league/league_table.h"

namespace ks {

class Text;

class draggamelogic : public Component {
public:
    KS_COMPONENT(draggamelogic)

    /// The fill timer grows by these per fixed step; a turn comes once it exceeds kTurnAt.
    static constexpr float kSlowFill = 0.5f;
    static constexpr float kFastFill = 10.0f;
    static constexpr float kTurnAt = 40.0f;
    /// A result page stays until its timer exceeds this many fixed steps.
    static constexpr float kPageSteps = 200.0f;

    int day = 1;
    std::array<std::string, kRiderCount> enemyname;
    std::array<int, kRiderCount> enemypoints{};
    std::array<int, kRiderCount> enemynumber{};
    std::array<int, kRiderCount> enemybike{};
    std::array<int, kRiderCount> positions{};
    /// The standings by place - 1: the id carried in `positions`, and the points.
    std::array<int, kRiderCount> positionsnew{};
    std::array<int, kRiderCount> pointsnew{};
    std::array<int, kRiderCount> positionsnew2{};
    std::array<int, kRiderCount> pointsnew2{};
    int tayttovuoro = 0;
    /// Per series: the list of seated riders, and the count "n/4"; set in the scene.
    std::array<Handle<Text>, kSeriesCount> namelist;
    std::array<Handle<Text>, kSeriesCount> namelista;
    int myposition = 30;
    /// The five series' slots, index series - 1.
    league::Seating gamers{};
    std::array<int, kSeriesCount> howmanyin{};
    int tayttaanyt = 0;
    float tayttotimer = 0.0f;
    /// Parent of the 30 standings rows.
    Handle<Object> contentlevels;
    int playerisin = 0;
    std::array<int, kSeriesCount> saa{};
    std::array<int, kSeriesCount> pituus{};
    /// The weather icons for weather 0 to 3.
    std::array<std::shared_ptr<const Sprite>, 4> saakuva;
    std::string rank;
    /// The back buttons' looks after a race day: the menu switch's highlight and back arrow.
    std::shared_ptr<const Sprite> yellow;
    std::shared_ptr<const Sprite> arrowback;
    /// The 29 AI riders' names of the first table, id 1 first; set in the scene.
    std::vector<std::string> ridernames;

    // The screens.
    /// Template of a standings row, instantiated by the replay.
    std::string listaobjekti;
    std::vector<Handle<Object>> respawns;
    int nayttovuoro = 0;
    int nayttaatilastoo = 0;
    float tilastolaskin = 0.0f;

    void start() override;
    void fixedUpdate() override;
    void update() override;

    void naytalista();
    void laskepositionit();
    void arvosaatjapituudet();
    void taytasarjat();
    /// Seats the next rider of series 1 to 5.
    void tayta(int series);
    /// The player joins series 1 to 5.
    void into(int series);
    void sarjattaynanyt();
    void aloitapelit();
    void pelaailmanpelaajaa();

    void taytalistanormaalisti();
    void naytatilastot();
    void naytauudettulokset();
    void updatetoplistslowly();
    void nayttaa();
    void nextday();
    void restarttaaa();
    void closeee();
    void debuggii();

private:
    /// `tayta1` ... and `into1` ...: one of the series operations for series N.
    template <void (draggamelogic::*Step)(int), int N> void seriesStep() { (this->*Step)(N); }
    void writeFirstRunTable();
    void loadTable();
    bool repairIds();
    void sortStandings();
    int riderAt(int place) const;
    std::string nameOf(int id) const;
    void setText(std::string_view object, std::string text);
    void showDay();
    void seat(int series, int id);
    void seatPlayer(int series);
    void appendLine(int series, const std::string& line);
    void showCount(int series);
    void payOtherSeries();
    void storeRaceDay();
    void fillRow(Object& row, int place);
    void nextDay();
    void sound(std::string_view effect);
    Routine replayStart();
    Routine replayRows();
};

} // namespace ks
