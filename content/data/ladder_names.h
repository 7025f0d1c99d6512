#pragma once
// The drag ladder's 500 opponents: a name of one or two words each, and the bike each rides.
#include <string>
#include <vector>

#include "content/data/opponent_bike.h"

namespace ks::content {

inline constexpr int kLadderOpponents = 500;

/// Entry n - 1 is opponent n.
const std::vector<std::string>& ladderNames();

/// Opponent `n` (1 to 500): the ladder's later series ride stronger, better fitted bikes.
OpponentBike ladderBike(int n);

} // namespace ks::content
