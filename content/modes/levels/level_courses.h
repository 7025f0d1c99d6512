#pragma once
// The drift and lava levels: their geometry from one table of how each grows with the level.
#include "engine/core/world.h"
#include "game/common/ranges.h"

namespace ks::content {

/// What a level holds along the course: `count` pieces, each `length` metres, from x = `from` on,
/// `spacing` metres apart; jumps at `slope` degrees.
struct LevelLayout {
    int count;
    float length;
    float spacing;
    float slope;
};

/// Lava strips for lava level `level` (0 to 149): more and longer ones the higher the level.
LevelLayout lavaLayout(int level);
/// Jumps for drift level `level` (1 to 35): more and steeper ones the higher the level.
LevelLayout driftLayout(int level);

/// The lava level "lavalevel" of mode number `maa` (100 plus the level).
void addLavaLevel(World& world, int maa);
/// The drift level "driftlevel" of mode number `maa` (300 plus the level).
void addDriftLevel(World& world, int maa);

} // namespace ks::content
