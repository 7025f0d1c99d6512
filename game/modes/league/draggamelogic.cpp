// draggamelogic: the league table, the standings sort, the weather, the timed fill, the join and
// the end of the fill (race day or a day without the player).
#include "game/modes/league/draggamelogic.h"

#include <algorithm>
#include <limits>

#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_index.h"
#include "game/modes/league/names.h"

namespace ks {

namespace {

using namespace league::names;
using keys::Rider;

// Weathers are 0 to 3, one for each icon in saakuva.
constexpr int kWeathers = 4;
/// The first fill ever seats this rider in Noob's slot 0 and gives Noob this weather.
constexpr int kFirstNoobRider = 29;
constexpr int kFirstNoobWeather = 3;
constexpr int kNoob = 1;

/// `a` + `b` without overflow: a damaged points value stays at the top.
int addPoints(int a, int b) {
    // The sum is taken in 64 bits and then clamped: 2147483647 plus 10 stays 2147483647 instead of
    // wrapping to a negative score.
    long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Turns a 1-based id or series into an array index. The argument must be at least 1, because 0
// would wrap to the largest size_t.
size_t at(int idOrSeries) {
    return static_cast<size_t>(idOrSeries - 1);
}

} // namespace

// Bound methods are reached by name, so renaming one here breaks whatever calls it. The numbered
// tayta and into names each wrap one shared method with its series fixed as a template argument.
void draggamelogic::describe(Describe<draggamelogic>& d) {
    d.name("draggamelogic")
        .field("day", &draggamelogic::day)
        .field("tayttovuoro", &draggamelogic::tayttovuoro)
        .field("myposition", &draggamelogic::myposition)
        .field("tayttaanyt", &draggamelogic::tayttaanyt)
        .field("tayttotimer", &draggamelogic::tayttotimer)
        .field("playerisin", &draggamelogic::playerisin)
        .field("rank", &draggamelogic::rank)
        .templateName("listaobjekti", &draggamelogic::listaobjekti)
        .field("nayttovuoro", &draggamelogic::nayttovuoro)
        .field("nayttaatilastoo", &draggamelogic::nayttaatilastoo)
        .field("tilastolaskin", &draggamelogic::tilastolaskin)
        .method("naytalista", &draggamelogic::naytalista)
        .method("laskepositionit", &draggamelogic::laskepositionit)
        .method("arvosaatjapituudet", &draggamelogic::arvosaatjapituudet)
        .method("taytasarjat", &draggamelogic::taytasarjat)
        .method("tayta1", &draggamelogic::seriesStep<&draggamelogic::tayta, 1>)
        .method("tayta2", &draggamelogic::seriesStep<&draggamelogic::tayta, 2>)
        .method("tayta3", &draggamelogic::seriesStep<&draggamelogic::tayta, 3>)
        .method("tayta4", &draggamelogic::seriesStep<&draggamelogic::tayta, 4>)
        .method("tayta5", &draggamelogic::seriesStep<&draggamelogic::tayta, 5>)
        .method("into1", &draggamelogic::seriesStep<&draggamelogic::into, 1>)
        .method("into2", &draggamelogic::seriesStep<&draggamelogic::into, 2>)
        .method("into3", &draggamelogic::seriesStep<&draggamelogic::into, 3>)
        .method("into4", &draggamelogic::seriesStep<&draggamelogic::into, 4>)
        .method("into5", &draggamelogic::seriesStep<&draggamelogic::into, 5>)
        .method("sarjattaynanyt", &draggamelogic::sarjattaynanyt)
        .method("aloitapelit", &draggamelogic::aloitapelit)
        .method("pelaailmanpelaajaa", &draggamelogic::pelaailmanpelaajaa)
        .method("taytalistanormaalisti", &draggamelogic::taytalistanormaalisti)
        .method("naytatilastot", &draggamelogic::naytatilastot)
        .method("naytauudettulokset", &draggamelogic::naytauudettulokset)
        .method("updatetoplistslowly", &draggamelogic::updatetoplistslowly)
        .method("nayttaa", &draggamelogic::nayttaa)
        .method("nextday", &draggamelogic::nextday)
        .method("restarttaaa", &draggamelogic::restarttaaa)
        .method("closeee", &draggamelogic::closeee)
        .method("debuggii", &draggamelogic::debuggii);
}

// ---- garage start ------------------------------------------------------------------------------

void draggamelogic::start() {
    // The first table must be written before anything is read, because the day, the position and
    // the standings all come from the saved game.
    PreferenceStore& p = world().prefs();
    if (!p.hasKey("pelattu"))
        writeFirstRunTable();
    myposition = savedIndex(p, "myposition", 1, kRiderCount, kRiderCount);
    // The upper bound leaves room for one more day without overflow.
    day = savedIndex(p, "day", 1, std::numeric_limits<int>::max() - 1, 1);
    showDay();
    naytalista();
    if (p.getInt("playedwell") == 1) {
        // Cleared before the results are shown, so one race day is replayed once and not at every
        // return to the garage.
        p.setInt("playedwell", 0);
        object().sendMessage("naytauudettulokset");
        world().require(kBackButton).requireComponent<Image>().sprite = yellow;
        world().require(kBackButton2).requireComponent<Image>().sprite = arrowback;
    }
    arvosaatjapituudet();
}

void draggamelogic::writeFirstRunTable() {
    PreferenceStore& p = world().prefs();
    // This key marks the table as written; start() skips this method once it exists.
    p.setInt("pelattu", 1);
    p.setInt("day", 1);
    p.setInt("myposition", kRiderCount);
    for (int id = 1; id <= kRiderCount; ++id)
        p.setInt(keys::rider(Rider::Points, id), league::firstRunPoints(id));
    // A name list shorter than the AI riders gives the remaining ones an empty name instead of
    // reading past its end.
    for (int id = 1; id <= kAiRiders; ++id)
        p.setString(keys::rider(Rider::Name, id),
                    at(id) < ridernames.size() ? ridernames[at(id)] : std::string{});
    for (int id = 1; id <= kRiderCount; ++id)
        p.setInt(keys::rider(Rider::Bike, id), league::firstRunBike(id));
    for (int id = 1; id <= kRiderCount; ++id)
        p.setInt(keys::rider(Rider::Number, id), id);
    // Number and position both start equal to the id, the rule that repairIds later holds the
    // table to.
    for (int id = 1; id <= kRiderCount; ++id)
        p.setInt(keys::rider(Rider::Position, id), id);
}

void draggamelogic::showDay() {
    setText(kDayText, "Day " + std::to_string(day));
}

// ---- table and standings -----------------------------------------------------------------------

void draggamelogic::naytalista() {
    // Reads the saved table afresh, then sorts and shows it; laskepositionit does the same from
    // the points already in memory.
    loadTable();
    sortStandings();
    taytalistanormaalisti();
}

void draggamelogic::laskepositionit() {
    sortStandings();
    taytalistanormaalisti();
}

void draggamelogic::loadTable() {
    const PreferenceStore& p = world().prefs();
    for (int id = 1; id <= kRiderCount; ++id) {
        enemyname[at(id)] = p.getString(keys::rider(Rider::Name, id));
        enemypoints[at(id)] = p.getInt(keys::rider(Rider::Points, id));
        enemybike[at(id)] = p.getInt(keys::rider(Rider::Bike, id));
        enemynumber[at(id)] = p.getInt(keys::rider(Rider::Number, id));
        positions[at(id)] = p.getInt(keys::rider(Rider::Position, id));
    }
    // The repair waits until the whole table is loaded and comes before any sort, which copies the
    // ids out of positions.
    if (repairIds())
        log::warn("draggamelogic: the league table's rider ids were damaged (out of range or twice); "
                  "each rider gets its own id back");
}

// Every rider carries its own id as its number and position; a table where they are not one of
// each (a damaged save) would list a rider twice and lose another, so it gets them back.
bool draggamelogic::repairIds() {
    bool damaged = false;
    for (int id = 1; id <= kRiderCount; ++id)
        damaged = damaged || positions[at(id)] != id || enemynumber[at(id)] != id;
    // One wrong entry is enough to reset the numbers and positions of all riders; names, points
    // and bikes are left alone.
    if (!damaged)
        return false;
    PreferenceStore& p = world().prefs();
    for (int id = 1; id <= kRiderCount; ++id) {
        positions[at(id)] = id;
        enemynumber[at(id)] = id;
        // The saved keys are corrected along with the fields, so the next load does not find the
        // same damage.
        p.setInt(keys::rider(Rider::Position, id), id);
        p.setInt(keys::rider(Rider::Number, id), id);
    }
    return true;
}

// Insertion in id order, each in front of the first place with no more points: descending by
// points, and among equals the higher id first.
void draggamelogic::sortStandings() {
    // Only the first `filled` places count, so results of an earlier sort need no clearing. With
    // 10, 20 and 10 points for ids 1, 2 and 3, the order grows from 1 to 2, 1 and then to 2, 3, 1.
    int filled = 0;
    for (int id = 1; id <= kRiderCount; ++id) {
        int points = enemypoints[at(id)];
        int place = 0;
        while (place < filled && pointsnew[static_cast<size_t>(place)] > points)
            ++place;
        // The shift below reads from these copies, so it cannot pick up a value it has already
        // moved.
        positionsnew2 = positionsnew;
        pointsnew2 = pointsnew;
        for (int k = filled; k > place; --k) {
            positionsnew[static_cast<size_t>(k)] = positionsnew2[static_cast<size_t>(k - 1)];
            pointsnew[static_cast<size_t>(k)] = pointsnew2[static_cast<size_t>(k - 1)];
        }
        positionsnew[static_cast<size_t>(place)] = positions[at(id)];
        pointsnew[static_cast<size_t>(place)] = points;
        ++filled;
    }
}

// Places count from 1; the caller must pass 1 to kRiderCount, as nothing is checked here.
int draggamelogic::riderAt(int place) const {
    return positionsnew[static_cast<size_t>(place - 1)];
}

std::string draggamelogic::nameOf(int id) const {
    // An id outside the table, such as the 0 of an empty slot, gives an empty name.
    return id >= 1 && id <= kRiderCount ? enemyname[at(id)] : std::string{};
}

// ---- weather -----------------------------------------------------------------------------------

void draggamelogic::arvosaatjapituudet() {
    PreferenceStore& p = world().prefs();
    Random& random = world().random();
    // The very first draw gives series 1 a fixed weather and leaves this key behind; later draws
    // are random for every series.
    if (!p.hasKey("pelattu22")) {
        saa[0] = kFirstNoobWeather;
        p.setInt("pelattu22", 1);
    } else {
        saa[0] = random.range(0, kWeathers);
    }
    for (int s = 2; s <= kSeriesCount; ++s)
        saa[at(s)] = random.range(0, kWeathers);
    for (int s = 1; s <= kSeriesCount; ++s) {
        // The distance follows from the series and is not drawn; only the weather changes.
        pituus[at(s)] = league::distanceOf(s);
        setText(kDistanceText[at(s)], std::string(league::distanceText(pituus[at(s)])));
        // at() subtracts 1, so the 1 added here cancels it: weather 3 shows the icon at index 3.
        world().require(kWeatherImage[at(s)]).requireComponent<Image>().sprite = saakuva[at(saa[at(s)] + 1)];
    }
}

// ---- the fill ----------------------------------------------------------------------------------

void draggamelogic::taytasarjat() {
    tayttaanyt = 1;
    playerisin = 0;
    // Counts and slots are cleared together, since a count is also the index of the next free
    // slot. Rider ids start at 1, so 0 marks a slot as empty.
    howmanyin.fill(0);
    for (auto& series : gamers)
        series.fill(0);
    for (int s = 1; s <= kSeriesCount; ++s) {
        if (Text* list = namelist[at(s)].peek())
            list->text.clear();
        showCount(s);
    }
    // Stops the result pages from turning while the series fill.
    nayttaatilastoo = 0;
}

void draggamelogic::fixedUpdate() {
    // The page turns on the 201st step, since the timer has to exceed 200.
    if (nayttaatilastoo == 1 && ++tilastolaskin > kPageSteps) {
        tilastolaskin = 0.0f;
        naytatilastot();
    }
    if (tayttaanyt != 1)
        return;
    // Until the player joins, a turn takes 81 steps, as 80 times 0.5 only reaches 40; afterwards
    // it takes 5 steps.
    tayttotimer += playerisin == 0 ? kSlowFill : kFastFill;
    if (tayttotimer <= kTurnAt)
        return;
    // The turn is also exposed as a named field, so it is brought into range before it picks a
    // series.
    tayttovuoro = std::clamp(tayttovuoro, 0, kSeriesCount - 1);
    tayta(tayttovuoro + 1);
    tayttotimer = 0.0f;
    // Turns go round the series one rider at a time: 0 to 4, then 0 again. A full series still
    // takes its turn, which only refreshes its count.
    tayttovuoro = (tayttovuoro + 1) % kSeriesCount;
    sound(kClickSound);
}

void draggamelogic::tayta(int series) {
    if (series < 1 || series > kSeriesCount)
        return;
    int n = howmanyin[at(series)];
    if (n < kSeriesSlots) {
        PreferenceStore& p = world().prefs();
        // Two one-time keys steer the first Noob series: one for its first rider, one for its last
        // slot.
        bool firstNoobRider = series == kNoob && n == 0 && !p.hasKey("ekakisa");
        bool firstNoobLast = series == kNoob && n == kSeriesSlots - 1 && !p.hasKey("ekakisaa");
        if (firstNoobRider)
            p.setInt("ekakisa", 1);
        if (firstNoobLast)
            p.setInt("ekakisaa", 1);
        // If the player has not joined by the last slot of that first series, the slot goes to
        // them. The key is used up even when the player already sits somewhere.
        if (firstNoobLast && playerisin == 0) {
            seatPlayer(series);
            return;
        }
        // The fixed first rider is used only if no series has seated it yet, otherwise a normal
        // draw takes over; this keeps a rider from sitting twice.
        int id = firstNoobRider && !league::seated(gamers, kFirstNoobRider)
                     ? kFirstNoobRider
                     : league::drawRider(world().random(), gamers, series, n);
        seat(series, id);
    }
    showCount(series);
}

void draggamelogic::seat(int series, int id) {
    // The series must have a free slot, which tayta has checked; the old count is the index to
    // fill.
    int n = howmanyin[at(series)];
    gamers[at(series)][static_cast<size_t>(n)] = id;
    howmanyin[at(series)] = n + 1;
    // The rider's place: the last standings row showing its name.
    if (Object* rows = contentlevels.peek()) {
        Transform& list = rows->transform();
        // There is no early exit, so with two equal names the later row decides. The limit also
        // covers a list with fewer rows than riders.
        for (int r = 0; r < std::min(kRiderCount, list.childCount()); ++r) {
            Transform& row = list.child(r);
            if (row.childCount() > 3 && row.child(2).object().requireComponent<Text>().text == nameOf(id))
                rank = row.child(1).object().requireComponent<Text>().text;
        }
    }
    appendLine(series, "\n" + nameOf(id) + " " + rank);
}

void draggamelogic::into(int series) {
    if (series < 1 || series > kSeriesCount)
        return;
    // The player can sit in one series per fill; a full series or a second join only refreshes the
    // count.
    if (howmanyin[at(series)] < kSeriesSlots && playerisin == 0) {
        seatPlayer(series);
        return;
    }
    showCount(series);
}

void draggamelogic::seatPlayer(int series) {
    // Setting this also switches fixedUpdate to the fast fill.
    playerisin = series;
    int n = howmanyin[at(series)];
    gamers[at(series)][static_cast<size_t>(n)] = kPlayerRider;
    howmanyin[at(series)] = n + 1;
    const PreferenceStore& p = world().prefs();
    // The player's place comes from the saved position, not from a search of the rows as for the
    // other riders.
    appendLine(series, "\n" + p.getString("myname") + " " + std::to_string(p.getInt("myposition")));
    showCount(series);
}

void draggamelogic::appendLine(int series, const std::string& line) {
    // The text handle may be empty; the seating itself then goes on without its line.
    if (Text* list = namelist[at(series)].peek())
        list->text += line;
}

void draggamelogic::showCount(int series) {
    if (Text* count = namelista[at(series)].peek())
        count->text = std::to_string(howmanyin[at(series)]) + "/4";
}

// ---- end of the fill ---------------------------------------------------------------------------

void draggamelogic::update() {
    if (tayttaanyt != 1)
        return;
    if (std::all_of(howmanyin.begin(), howmanyin.end(), [](int n) { return n >= kSeriesSlots; })) {
        // Cleared before the end is handled, so the next frame does not start the race day again.
        tayttaanyt = 0;
        sarjattaynanyt();
    }
}

void draggamelogic::sarjattaynanyt() {
    sound(kStartSound);
    // The series the player sits in decides how the day goes: 1 to 5 leads to the ride, 0 to a day
    // without them.
    if (playerisin >= 1 && playerisin <= kSeriesCount)
        aloitapelit();
    else
        pelaailmanpelaajaa();
}

void draggamelogic::aloitapelit() {
    // This method can also be called by name, and storeRaceDay indexes with playerisin, so the
    // range is checked again.
    if (playerisin < 1 || playerisin > kSeriesCount)
        return;
    PreferenceStore& p = world().prefs();
    p.setInt("playerisin", playerisin);
    p.setInt("run", 0);
    // Everything the ride needs is saved before the scene is loaded at the end.
    payOtherSeries();
    storeRaceDay();
    // Limiting before adding keeps the day from overflowing: 2147483647 is cut to 2147483646 and
    // ends at 2147483647 again.
    day = std::min(day, std::numeric_limits<int>::max() - 1) + 1;
    p.setInt("day", day);
    world().require(kTurntableBike).requireComponentNamed(kStatsClass).call(kStoreStats);
    world().require(kBikespawn).requireComponentNamed(kBikespawnClass).call(kShowLoading);
    world().loadScene(kRideScene);
}

// The seating order is the finishing order of the series the player does not ride: slot 0 wins.
void draggamelogic::payOtherSeries() {
    PreferenceStore& p = world().prefs();
    // Slots 0 to 2 are paid as places 1 to 3; the last slot gets nothing.
    for (int k = 0; k < kSeriesSlots - 1; ++k)
        for (int s = 1; s <= kSeriesCount; ++s) {
            int id = gamers[at(s)][static_cast<size_t>(k)];
            // The player's own series is left out because its heats are still to be ridden; an id
            // outside the table has no points key.
            if (s == playerisin || id < 1 || id > kRiderCount)
                continue;
            std::string key = keys::rider(Rider::Points, id);
            p.setInt(key, addPoints(p.getInt(key), league::raceDayPoints(s, k + 1)));
        }
}

void draggamelogic::storeRaceDay() {
    PreferenceStore& p = world().prefs();
    for (int k = 0; k < kSeriesSlots; ++k)
        for (int s = 1; s <= kSeriesCount; ++s) {
            int id = gamers[at(s)][static_cast<size_t>(k)];
            // The player's series goes under the enemyList keys and the other four under keys by
            // series and slot. Empty slots are stored too, so old seatings are overwritten.
            p.setInt(s == playerisin ? keys::enemyList(k) : keys::gamers(s, k), id);
        }
    // The weather and distance of the player's series only; playerisin must be 1 to 5 here, which
    // aloitapelit ensures.
    p.setInt("saais", saa[at(playerisin)]);
    p.setInt("pituusis", pituus[at(playerisin)]);
}

void draggamelogic::pelaailmanpelaajaa() {
    // The garage stays open: a menu comes up, and the day moves on in the field, the saved key and
    // the label.
    world().require(kFullSeriesMenu).transform().setLocalPosition(Vec3(0));
    day = std::min(day, std::numeric_limits<int>::max() - 1) + 1;
    world().prefs().setInt("day", day);
    showDay();
}

// ---- helpers -----------------------------------------------------------------------------------

void draggamelogic::setText(std::string_view object, std::string text) {
    world().require(object).requireComponent<Text>().text = std::move(text);
}

// The sound board may be missing; the league goes on without its clicks.
void draggamelogic::sound(std::string_view effect) {
    guarded([&] { world().require(kSoundBoard).requireComponentNamed(kSoundBoard).call(effect); });
}

} // namespace ks
