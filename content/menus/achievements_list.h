#pragma once
// The achievements list: 54 entries beside the player's records in the statistics window, checked each
// time the window opens.
#include "engine/core/world.h"

namespace ks::content {

/// Needs the statistics window "mystatswindow" and its open button "mystatsbutton"; built after every
/// control on "Canvas", which the window then covers while it is open.
void buildAchievementsList(World& world);

} // namespace ks::content
