#pragma once
// The drag league's fixed tables: the first standings, the bike classes, the race-day points, the
// series' distances and the rider ranges each series draws its riders from; and the draw itself.
#include <array>
#include <string_view>

#include "game/common/ranges.h"

namespace ks {

class Random;

namespace league {

/// Slots of the five series, index series - 1, then slot; 0 = empty.
using Seating = std::array<std::array<int, kSeriesSlots>, kSeriesCount>;

/// Points rider `id` starts the league with (id 30, the player, none).
int firstRunPoints(int id);
/// Bike class of rider `id` in the first table.
int firstRunBike(int id);
/// Race-day points of `series` 1-5 for `place` 1-4 (place 4 and anything outside: none).
int raceDayPoints(int series, int place);
/// Distance of `series`: 0 = 1/8 mile, 1 = 1/4 mile, 2 = 1 mile.
int distanceOf(int series);
/// The distance's text ("1/8 mile" ...); anything outside 0-2 shows the 1/8 mile.
std::string_view distanceText(int distance);
/// "Noob" ... "Pro".
std::string_view seriesName(int series);

/// Inclusive range of rider ids slot `slot` of `series` draws from.
struct IdRange {
    int first;
    int last;
};
IdRange seatRange(int series, int slot);

/// Whether `id` sits in any series.
bool seated(const Seating& seats, int id);
/// A rider for slot `slot` of `series`: uniformly one of the range's ids that sits nowhere yet, or,
/// when the whole range is taken, uniformly one of all AI riders that sits nowhere. Always ends, and
/// never returns a seated rider while one is free (twenty places for twenty-nine riders).
int drawRider(Random& random, const Seating& seats, int series, int slot);

} // namespace league
} // namespace ks
