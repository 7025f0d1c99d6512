#pragma once
// The garage's paint shop: the paint menu with its surface, special-paint and sticker buttons and the
// save button carrying the colour editor, the colour sliders on the camera's slider panel, and the
// palette painter's colour materials.
#include "engine/core/world.h"

namespace ks::content {

struct BikePaint;

/// The paint menu on the garage canvas; built before every other panel, so the colour editor's start
/// (the first-run values) runs before the other start hooks read the saved game.
void buildPaintMenu(World& world, Transform& canvas, const BikePaint& paint);
/// The three colour sliders on the slider panel, child 0 of `camera`.
void buildSliderPanel(World& world, Object& camera);
/// The object "paintcolors" with the palette painter's materials.
void buildPaletteColours(World& world, const BikePaint& paint);

} // namespace ks::content
