#pragma once
// The garage's ranking window: the four online leaderboards with their 100 rows and the spinner, the
// social sign-in and the cloud copy of the coins, the backend object that fills it, and the button of
// the statistics tab that opens it.
#include "engine/core/world.h"

namespace ks::content {

/// Builds the window into the garage; the canvas and the statistics tab must stand already.
void buildRankingWindow(World& world);

} // namespace ks::content
