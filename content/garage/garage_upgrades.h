#pragma once
// The upgrades menu's widgets: one page per bike ("upgrades0" to "upgrades17") of four widgets,
// engine, revs, suspension and turbo, priced from the bike's table row.
#include "engine/core/world.h"

namespace ks::content {

/// Fills the upgrades menu `menu` with the 18 pages of widgets.
void addUpgradePages(World& world, Object& menu);

} // namespace ks::content
