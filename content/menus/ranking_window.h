#pragma once
// The garage's ranking window: the four online leaderboards with their 100 rows and the spinner, the
// social sign-in and the cloud copy of the coins, the backend object that fills it, and the garage's
// button that opens it.
#include "engine/core/world.h"

namespace ks::content {

/// Builds the window into the garage; the canvas and its name menu must stand already.
void buildRankingWindow(World& world);

} // namespace ks::content
