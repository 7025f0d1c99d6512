#pragma once
// The templates of the ride effects and the pop-up messages, and the skid-mark manager object.
#include "engine/core/world.h"

namespace ks::content {

/// Registers the pop-up templates ("coinprefab", "coinprefab2", "cointext", "paintwarning"), the
/// effect templates ("explosion", "dustpuff", "taillight", "flare", the four spinners, "fpsdisplay")
/// and the "Skidmarks" manager.
void registerEffects(World& world);

} // namespace ks::content
