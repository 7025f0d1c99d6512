#pragma once
// The sound board's clips: which clip of `sound1` each recipe makes.
#include <span>

#include "content/data/clip_recipe.h"
#include "game/bike/sound/sound1.h"

namespace ks::content {

struct BoardClip {
    ClipPtr sound1::*clip;
    const char* name;
    ClipRecipe recipe;
};

/// Every clip of the board.
std::span<const BoardClip> boardClips();

} // namespace ks::content
