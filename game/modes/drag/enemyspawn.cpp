// enemyspawn: the race day's slots, heats, ranking, prizes and trophy.
#include "game/modes/drag/enemyspawn.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"
#include "game/common/coins.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/names.h"

namespace ks {

namespace {

using namespace modes::names;

// The coins go to the player alone, the points to whichever rider takes the place.
struct Prize {
    int coins;
    int points;
};
/// By series 1 to 5 and place 1st to 3rd.
constexpr Prize kPrizes[kSeriesCount][3] = {
    {{5000, 3}, {3000, 2}, {1000, 1}},       {{10000, 7}, {7000, 5}, {5000, 3}},
    {{20000, 10}, {15000, 8}, {10000, 6}},   {{30000, 15}, {20000, 11}, {15000, 9}},
    {{50000, 20}, {30000, 15}, {20000, 12}},
};

/// Series titles; series 1 keeps the scene's text.
constexpr const char* kSeriesTitles[kSeriesCount] = {nullptr, "Rookie Series", "Medium Series", "Hard Series",
                                                     "Pro Series"};

/// Heat pairings: the player's opponent, then the other pair's slots won on a flip of 0 and of 1.
struct Pairing {
    int opponent;
    int flip0;
    int flip1;
};
// Slots count from 0, with the player in slot 3. In heat 0 the player meets slot 0 while slots 1
// and 2 ride each other; over the three heats each slot meets each other slot once.
constexpr Pairing kPairings[kHeats] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}};

constexpr int kPlayerSlot = kSeriesSlots - 1;
// The value of `position` that tells the trophy routine there is nothing to show; places 1 to 3
// stay below it.
constexpr int kNoPrize = 4;

} // namespace

void enemyspawn::describe(Describe<enemyspawn>& d) {
    d.name("enemyspawn")
        .field("run", &enemyspawn::run)
        .field("playerisin", &enemyspawn::playerisin)
        .field("coins", &enemyspawn::coins)
        .field("day", &enemyspawn::day)
        .field("position", &enemyspawn::position)
        .field("moponumero", &enemyspawn::moponumero)
        .field("isgarage", &enemyspawn::isgarage)
        .field("challengenumber", &enemyspawn::challengenumber)
        .method("nollaapointsit", &enemyspawn::nollaapointsit)
        .method("nextopponent", &enemyspawn::nextopponent)
        .method("laskepointsit", &enemyspawn::laskepointsit)
        .method("laskepointsit2", &enemyspawn::laskepointsit2)
        .method("showtrophy", &enemyspawn::showtrophy)
        .method("spawnenemy", &enemyspawn::spawnenemy)
        .method("tuunaagarages", &enemyspawn::tuunaagarages)
        .method("tuunaagarages2", &enemyspawn::tuunaagarages2);
}

// ---- race-day set-up ---------------------------------------------------------------------------

void enemyspawn::start() {
    // Outside a race day the opponent removes this object as the ride starts.
    if (isgarage == 1 || savedIndex(world().prefs(), "playerisin", 0, kSeriesCount, 0) <= 0)
        return;
    raceDaySetUp();
}

void enemyspawn::raceDaySetUp() {
    PreferenceStore& prefs = world().prefs();
    setText("menurestarttext22", "Restart");
    day = savedIndex(prefs, "day", 0, std::numeric_limits<int>::max(), 1);
    // The lower bound of 1 matters: titles and prizes are both indexed with playerisin - 1.
    playerisin = savedIndex(prefs, "playerisin", 1, kSeriesCount, 1);
    if (const char* title = kSeriesTitles[playerisin - 1])
        setText("menuinfoa2", title);
    run = savedIndex(prefs, "run", 0, kHeats - 1, 0);
    readSlots();
    // Has to run before the lines below read enemylist, since it may change who sits in which
    // slot.
    playerToLastSlot();
    // Rider ids count from 1 and the opponent's tables from 0, so id 7 becomes index 6.
    rider().enemynumber = enemylist[static_cast<size_t>(run)] - 1;
    setText("scoreinfoa", "1. " + riderName(enemylist[0]) + "\n\n2. " + riderName(enemylist[1]) + "\n\n3. " +
                              riderName(enemylist[2]) + "\n\n4. " + prefs.getString("myname"));
    setText("scoreinfoa2", "0\n\n0\n\n0\n\n0");
    setText("name1", riderName(enemylist[static_cast<size_t>(run)]));
}

void enemyspawn::readSlots() {
    for (int k = 0; k < kSeriesSlots; ++k) {
        // The fallbacks differ from slot to slot, so a store without a saved line-up still yields
        // a full field: kAiRiders, the two ids below it, and the player last.
        int fallback = k == kPlayerSlot ? kPlayerRider : kAiRiders - k;
        enemylist[static_cast<size_t>(k)] =
            savedIndex(world().prefs(), keys::enemyList(k), 1, kRiderCount, fallback);
    }
}

// The pairings and recordheat take the last slot to be the player's. If the player is saved
// elsewhere, the two slots swap: {player, 5, 9, 12} becomes {12, 5, 9, player}. If the player is
// in none of the earlier slots, nothing changes.
void enemyspawn::playerToLastSlot() {
    for (int k = 0; k < kPlayerSlot; ++k)
        if (enemylist[static_cast<size_t>(k)] == kPlayerRider) {
            enemylist[static_cast<size_t>(k)] = enemylist[kPlayerSlot];
            enemylist[kPlayerSlot] = kPlayerRider;
            return;
        }
}

std::string enemyspawn::riderName(int id) const {
    return world().prefs().getString(keys::rider(keys::Rider::Name, id));
}

// ---- heats -------------------------------------------------------------------------------------

void enemyspawn::nollaapointsit() {
    // rank inserts into whatever scorelist2 holds, so it must be zeroed before each new ranking.
    // The heats' results are kept apart and survive this.
    scorelist2.fill(0);
    scorelist3.fill(0);
}

void enemyspawn::nextopponent() {
    // Read from the store again, so a new heat number has to be saved before this call. The
    // opponent's reset must follow it, because that reads the tables with the enemynumber set
    // here.
    run = savedIndex(world().prefs(), "run", 0, kHeats - 1, 0);
    int id = enemylist[static_cast<size_t>(run)];
    rider().enemynumber = id - 1;
    setText("name1", riderName(id));
}

// `heat` counts from 0, though the log message counts from 1. The heat the player did not ride in
// is settled by a coin flip. If the player loses heat 1 and the flip is 1, slots 1 and 2 each gain
// a win.
void enemyspawn::recordheat(int heat, bool playerWon) {
    if (heat < 0 || heat >= kHeats) {
        log::warn("enemyspawn: there is no heat {} to record", heat + 1);
        return;
    }
    const Pairing& p = kPairings[heat];
    int flip = world().random().range(0, 2);
    heatWinners_[static_cast<size_t>(heat)] = {playerWon ? kPlayerSlot : p.opponent,
                                               flip == 1 ? p.flip1 : p.flip0};
    // Counted afresh from the heats' results, so a heat ridden again replaces its result.
    scorelist.fill(0);
    // A negative slot counts for nobody, so a heat without a result adds no win.
    for (const auto& winners : heatWinners_)
        for (int slot : winners)
            if (slot >= 0)
                ++scorelist[static_cast<size_t>(slot)];
}

// Inserts the slots one by one into a table sorted by wins, highest first, and needs that table
// zeroed beforehand. On equal wins the later slot goes in front, so the player, in the last slot,
// comes first in a tie. Wins of {2, 1, 1, 2} for slots 0 to 3 end in the order 3, 0, 2, 1.
void enemyspawn::rank() {
    for (int i = 0; i < kSeriesSlots; ++i) {
        int wins = scorelist[static_cast<size_t>(i)];
        int j = 0;
        // Stops at the last index at the latest, so a slot with fewer wins than all before it
        // still gets a row.
        while (j < kSeriesSlots - 1 && scorelist2[static_cast<size_t>(j)] > wins)
            ++j;
        // The rows below the insertion point move down by one, read from these copies; the last
        // row drops out.
        scorelist3 = scorelist2;
        enemylist3 = enemylist2;
        for (int k = kSeriesSlots - 1; k > j; --k) {
            scorelist2[static_cast<size_t>(k)] = scorelist3[static_cast<size_t>(k - 1)];
            enemylist2[static_cast<size_t>(k)] = enemylist3[static_cast<size_t>(k - 1)];
        }
        scorelist2[static_cast<size_t>(j)] = wins;
        enemylist2[static_cast<size_t>(j)] = enemylist[static_cast<size_t>(i)];
    }
}

void enemyspawn::showTable() {
    setText("scoreinfoa", "1. " + riderName(enemylist2[0]) + "\n\n2. " + riderName(enemylist2[1]) +
                              "\n\n3. " + riderName(enemylist2[2]) + "\n\n4. " + riderName(enemylist2[3]));
    setText("scoreinfoa2", std::to_string(scorelist2[0]) + "\n\n" + std::to_string(scorelist2[1]) + "\n\n" +
                               std::to_string(scorelist2[2]) + "\n\n" + std::to_string(scorelist2[3]));
}

// The standing between heats: it ranks and shows, but pays and saves nothing.
void enemyspawn::laskepointsit() {
    rank();
    showTable();
}

// Closes the race day. Ranking comes first because prize, points and saved order all read
// enemylist2. showtrophy merely starts a routine that waits 2 s, so payPrize has set `position` by
// the time it is read.
void enemyspawn::laskepointsit2() {
    rank();
    showtrophy();
    payPrize();
    showTable();
    addLeaguePoints();
    saveFinishingOrder();
    world().prefs().setInt("playedwell", 1);
}

void enemyspawn::payPrize() {
    auto at = std::find(enemylist2.begin(), enemylist2.end(), kPlayerRider);
    int place = static_cast<int>(at - enemylist2.begin());
    // Also catches a list without the player, where `place` equals the list's length.
    if (place >= 3) {
        position = kNoPrize;
        return;
    }
    // Series and place both become indexes from 0: second place in series 2 reads {7000, 5}.
    const Prize& prize = kPrizes[playerisin - 1][place];
    setText("scoreinfoa3", "Congratulations!\n+" + std::to_string(prize.coins) + " coins\n+" +
                               std::to_string(prize.points) + " points");
    PreferenceStore& prefs = world().prefs();
    coins = addCoins(prefs.getInt("coins"), prize.coins);
    prefs.setInt("coins", coins);
    // `place` counts from 0 and `position` from 1, so second place stores 2 and third stores 3. A
    // win leaves `position` as it was.
    if (place > 0)
        position = place + 1;
}

// Covers computer riders as well as the player: each of the first three has its own saved total,
// which is read, raised and written back. The winner of series 3 gains 10.
void enemyspawn::addLeaguePoints() {
    PreferenceStore& prefs = world().prefs();
    for (int place = 0; place < 3; ++place) {
        std::string key = keys::rider(keys::Rider::Points, enemylist2[static_cast<size_t>(place)]);
        prefs.setInt(key, prefs.getInt(key) + kPrizes[playerisin - 1][place].points);
    }
}

void enemyspawn::saveFinishingOrder() {
    // Stored under the series and the place, best first, so the slot a rider had during the day is
    // not kept.
    for (int k = 0; k < kSeriesSlots; ++k)
        world().prefs().setInt(keys::gamers(playerisin, k), enemylist2[static_cast<size_t>(k)]);
}

// ---- the trophy --------------------------------------------------------------------------------

void enemyspawn::showtrophy() {
    startRoutine(trophy());
}

Routine enemyspawn::trophy() {
    co_await wait(2.0f);
    Transform& stand = world().require("voittoobjekti").transform();
    if (position != kNoPrize) {
        world().require("imageobjekti").transform().child(0).object().setActive(true);
        stand.child(0).object().setActive(true);
    }
    auto play = [](Transform& t) {
        ParticleSystem& p = t.object().requireComponent<ParticleSystem>();
        // An effect that is already running is left alone instead of being started again.
        if (!p.isPlaying())
            p.play();
    };
    play(stand.child(0).child(0));
    // `position` doubles as a child index here, and child 0 is the effect played above, so values
    // outside 1 to 3 show no extra cup.
    if (position >= 1 && position <= 3) {
        Transform& cup = stand.child(0).child(position);
        cup.object().setActive(true);
        play(cup);
    }
    world().require("Idle").setActive(false);
    world().require(kSound1).requireComponentNamed(kSoundBoard).call(kStomp);
}

// ---- helpers -----------------------------------------------------------------------------------

void enemyspawn::setText(std::string_view name, std::string text) {
    world().require(name).requireComponent<Text>().text = std::move(text);
}

enemy& enemyspawn::rider() const {
    return world().require(kEnemy).requireComponent<enemy>();
}

} // namespace ks
