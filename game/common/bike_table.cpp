/*
 * Checks the index before the table is read, so a negative or too large one never reaches the
 * array.
 */
#include "game/common/bike_table.h"

namespace ks {

std::optional<BikeModelEntry> bikeModelOf(int bike) {
    if (bike < 0 || bike >= kBikeCount)
        return std::nullopt;
    return kBikeModelTable[static_cast<size_t>(bike)];
}

} // namespace ks
