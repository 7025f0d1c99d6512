#pragma once
// The demo scene: a lit, shadowed showcase of the engine's drawing, UI and sound, not part of the game.
#include "engine/core/world.h"

namespace ks::content {

/// Build index of the demo scene (outside the game's own scenes).
inline constexpr int kDemoScene = 90;

/// Registers the scene "demo".
void registerDemo(World& world);

} // namespace ks::content
