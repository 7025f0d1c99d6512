#pragma once
// The rider's crash component on the "Player" of a bike model.
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace ks::content {

/// Bonus coins the double-coins video adds to the balance: what its caption promises.
inline constexpr int kDoubleCoinsBonus = 20000;

/// Gives `player` (the rider on `bike`'s body) its crash sound and the rider component: it follows
/// the body every frame and ends the run as a plain crash.
void seatRider(Object& bike, Object& player, ClipPtr crashClip);

} // namespace ks::content
