#pragma once
// The opponent-bike tables of an `enemyspawn`, the race day's and the garage preview's alike.
#include <vector>

#include "content/data/opponent_bike.h"

namespace ks {
class enemyspawn;
}

namespace ks::content {

/// Sizes the builder's tables to `bikes` and fills them, entry i for opponent index i.
void setOpponentBikes(enemyspawn& builder, const std::vector<OpponentBike>& bikes);

} // namespace ks::content
