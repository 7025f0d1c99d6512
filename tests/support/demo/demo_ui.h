#pragma once
// The demo scene's screen: texts, a button, a slider, an input field, a camera picture, and its sounds.
#include "engine/core/world.h"

namespace ks::content {

/// Builds the demo's canvas; its controls work the objects "horn" and "exhaust" by name.
void addDemoUi(World& world);
/// A looping engine note and a horn on the bike.
void addDemoSound(World& world, Object& bike);

} // namespace ks::content
