/*
 * Answers the league's questions from constant tables: starting points and bike class by rider id,
 * points, distance and name by series, and who may fill a seat. Series and places count from 1 and
 * are shifted down by one to index the tables, while slots count from 0. Arguments out of range
 * get a fallback value instead of a read past a table. drawRider() takes its ids from seatRange()
 * and passes over those already seated, but it does not enter its pick into the seating, so the
 * caller has to do that before the next draw.
 */
#include "game/modes/league/league_table.h"

#include <algorithm>

#include "engine/core/random.h"

namespace ks::league {

namespace {

/// Ids 1 to 13 start apart; from id 14 on the points step down by ten to 10 at id 29.
constexpr std::array<int, 13> kTopPoints{560, 380, 290, 270, 250, 240, 230, 220, 210, 200, 190, 280, 170};
constexpr int kPointsAtId14 = 160;
constexpr int kPointsStep = 10;

/// The first id of each bike class, strongest class 9 first.
struct BikeClass {
    int firstId;
    int bikeClass;
};
constexpr std::array<BikeClass, 9> kBikeClasses{
    {{1, 9}, {4, 8}, {8, 7}, {11, 6}, {15, 5}, {18, 4}, {22, 3}, {26, 2}, {29, 1}}};

/// By series, places 1 to 3.
constexpr int kRaceDayPoints[kSeriesCount][3] = {{3, 2, 1}, {7, 5, 3}, {10, 8, 6}, {15, 11, 9}, {20, 15, 12}};
constexpr int kDistances[kSeriesCount] = {0, 1, 1, 1, 2};
constexpr std::string_view kDistanceTexts[] = {"1/8 mile", "1/4 mile", "1 mile"};
constexpr std::string_view kSeriesNames[kSeriesCount] = {"Noob", "Rookie", "Medium", "Hard", "Pro"};

/// By series: slot 0, slots 1 and 2, slot 3.
constexpr IdRange kRanges[kSeriesCount][3] = {
    {{25, 29}, {23, 29}, {23, 29}}, {{19, 22}, {17, 24}, {16, 25}}, {{13, 16}, {11, 18}, {10, 19}},
    {{7, 10}, {7, 12}, {6, 13}},    {{1, 6}, {1, 8}, {1, 8}},
};

bool validSeries(int series) {
    return series >= 1 && series <= kSeriesCount;
}

/// Uniformly one of the free ids in [first, last]; 0 when none is free.
int drawFree(Random& random, const Seating& seats, int first, int last) {
    // Sized for all riders, so a range within 1 to kRiderCount fits; just the first `count`
    // entries hold ids.
    std::array<int, kRiderCount> free{};
    int count = 0;
    for (int id = first; id <= last; ++id)
        if (!seated(seats, id))
            free[static_cast<size_t>(count++)] = id;
    return count == 0 ? 0 : free[static_cast<size_t>(random.range(0, count))];
}

} // namespace

int firstRunPoints(int id) {
    if (id >= 1 && id <= static_cast<int>(kTopPoints.size()))
        return kTopPoints[static_cast<size_t>(id - 1)];
    // Id 20 gets 160 - 10 * 6 = 100. The player's id lies above kAiRiders and falls through to 0.
    if (id > static_cast<int>(kTopPoints.size()) && id <= kAiRiders)
        return kPointsAtId14 - kPointsStep * (id - 14);
    return 0;
}

int firstRunBike(int id) {
    int bike = 1;
    // The last entry that matches wins, so the first ids must stay in ascending order: id 9 passes
    // 1, 4 and 8 and ends in class 7. An id below 1 matches nothing and keeps class 1.
    for (const BikeClass& c : kBikeClasses)
        if (id >= c.firstId)
            bike = c.bikeClass;
    return bike;
}

int raceDayPoints(int series, int place) {
    if (!validSeries(series) || place < 1 || place > 3)
        return 0;
    return kRaceDayPoints[series - 1][place - 1];
}

int distanceOf(int series) {
    return validSeries(series) ? kDistances[series - 1] : 0;
}

std::string_view distanceText(int distance) {
    return kDistanceTexts[distance >= 0 && distance <= 2 ? distance : 0];
}

std::string_view seriesName(int series) {
    return validSeries(series) ? kSeriesNames[series - 1] : std::string_view{};
}

IdRange seatRange(int series, int slot) {
    if (!validSeries(series))
        return {1, kAiRiders};
    // A slot outside 0 to 3 takes the nearest column. Series 5, slot 2 gives column 1, ids 1 to 8.
    int column = slot <= 0 ? 0 : (slot >= kSeriesSlots - 1 ? 2 : 1);
    return kRanges[series - 1][column];
}

bool seated(const Seating& seats, int id) {
    return std::any_of(seats.begin(), seats.end(), [&](const std::array<int, kSeriesSlots>& series) {
        return std::find(series.begin(), series.end(), id) != series.end();
    });
}

int drawRider(Random& random, const Seating& seats, int series, int slot) {
    IdRange r = seatRange(series, slot);
    // 0 stands for "nobody free", so rider ids must stay above 0. When ids 1 to 6 are all seated,
    // slot 0 of series 5 is drawn from the free ids of the whole AI field, and the result is 0 if
    // that is full too.
    if (int id = drawFree(random, seats, r.first, r.last))
        return id;
    return drawFree(random, seats, 1, kAiRiders);
}

} // namespace ks::league
