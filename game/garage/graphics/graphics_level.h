#pragma once
// The one graphics setting of both scenes, "shadow2": 1 High (soft shadows, reflections), 0 Low.
#include <string_view>

#include "engine/core/world.h"

namespace ks {

/// Writes High when the setting was never written.
void defaultGraphicsLevel(World& world);

/// The level after a press of the graphics button: Low from anything but 0, else High.
int switchedGraphicsLevel(int shadowison);

/// Shadows of the light on `lightName`: soft at medium resolution, or none.
void setLightShadows(World& world, std::string_view lightName, bool on);

/// Child 0 of "reflectparent" on or off.
void showReflections(World& world, bool on);

} // namespace ks
