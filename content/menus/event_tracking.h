#pragma once
// The scenes' analytics reporter "eventtracker" and the controls that call it; the garage's thank-you
// pop-up, whose tap is reported.
#include <span>

#include "content/data/event_controls.h"
#include "engine/core/world.h"

namespace ks::content {

/// Makes "eventtracker" and adds its operation to each listed control's calls, and "tracks" to every track
/// button's. Call once the scene's controls are built.
void addEventTracker(World& world, std::span<const EventControl> controls);

/// The garage's `rewardd` pop-up under "Canvas": a tap on it is reported and removes it; its X removes it.
void addRewardPopup(World& world);

} // namespace ks::content
