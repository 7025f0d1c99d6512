#pragma once
// The variant picker "partsmenu2": five buttons, child k for variant k + 1, coloured green for the
// fitted variant and yellow for the others, enabled up to one above the highest paid variant.
#include "engine/core/math.h"

namespace ks {

class World;

namespace picker {

inline const Vec4 kGreen{0, 1, 0, 1};
inline const Vec4 kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

/// Every button yellow, then the one of `variant` green (the first for 0 or below).
void colourButtons(World& world, int variant);
/// The lock chain for slot `slot` of bike `bike`: enables the variants now offered; with
/// `disableFirst` the buttons of variants 3 to 5 are disabled before. Variant 1's button, and
/// variant 2's while no mark is set, keep the state the scene gave them.
void enableOffered(World& world, int bike, int slot, bool disableFirst);

} // namespace picker

} // namespace ks
