#pragma once
// The templates of the ride effects and the pop-up messages, and the skid-mark manager object.
#include "engine/core/world.h"

namespace ks::content {

/// The breakable tail light the road bikes carry, and the size of its 2D box (its own x and y), metres.
inline constexpr const char* kTailLightTemplate = "taillight";
inline constexpr float kTailLightWidth = 0.12f;
inline constexpr float kTailLightHeight = 0.06f;
/// The pop-up of short messages (coins won, the launch verdicts).
inline constexpr const char* kPopupTemplate = "coinprefab";

/// Registers the pop-up templates ("coinprefab", "coinprefab2", "cointext", "paintwarning"), the
/// effect templates ("explosion", "dustpuff", "taillight", "flare", the four spinners, "fpsdisplay")
/// and the "Skidmarks" manager.
void registerEffects(World& world);

} // namespace ks::content
