#pragma once
// The drag ladder's 500 opponents: a name of one or two words each, and the bike each rides.
#include <string>
#include <vector>

namespace ks::content {

inline constexpr int kLadderOpponents = 500;

/// Entry n - 1 is opponent n.
const std::vector<std::string>& ladderNames();

/// The opponent's bike and its dress, as the opponent-bike tables hold them.
struct LadderBike {
    int biketype;
    int color;
    int rims;
    int motor;
    int chasis;
    int nitro;
    int turbo;
};
/// Opponent `n` (1 to 500): the ladder's later series ride stronger, better fitted bikes.
LadderBike ladderBike(int n);

} // namespace ks::content
