/*
 * Copies a list of opponent bikes into the parallel int vectors of an enemyspawn, driven by a
 * table of member pointers that pairs each vector with its OpponentBike field.
 */
#include "content/modes/drag/opponent_tables.h"

#include "game/modes/drag/enemyspawn.h"

namespace ks::content {

void setOpponentBikes(enemyspawn& s, const std::vector<OpponentBike>& bikes) {
    struct Column {
        std::vector<int> enemyspawn::*table;
        int OpponentBike::*value;
    };
    const Column columns[] = {{&enemyspawn::enemybiketype, &OpponentBike::biketype},
                              {&enemyspawn::color, &OpponentBike::color},
                              {&enemyspawn::rims, &OpponentBike::rims},
                              {&enemyspawn::motor, &OpponentBike::motor},
                              {&enemyspawn::chasis, &OpponentBike::chasis},
                              {&enemyspawn::nitro, &OpponentBike::nitro},
                              {&enemyspawn::turbo, &OpponentBike::turbo}};
    for (const Column& c : columns) {
        std::vector<int>& table = s.*c.table;
        // Clearing first makes a second call replace the old entries instead of appending; an
        // empty list leaves these tables empty.
        table.clear();
        for (const OpponentBike& b : bikes)
            table.push_back(b.*c.value);
    }
}

} // namespace ks::content
