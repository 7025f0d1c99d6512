#pragma once
// The garage's drag league: the league component on "gamelogic", the league window with its five
// series, the standings list, the daily result pages, the full-series panel and the league button.
#include "engine/core/world.h"

namespace ks::content {

/// Builds the league into the garage canvas; the canvas's parked league windows must exist.
void buildLeagueWindow(World& world);
/// Gives the menu switch's looks (the back buttons' sprites) to the garage's buttons made after the
/// canvas, and to the league.
void giveMenuLooks(World& world);
/// The standings row the replay instantiates, and the hint of the first league opening.
void registerLeagueTemplates(World& world);

} // namespace ks::content
