#pragma once
// What the parts shop tells about each part: a caption per slot button and the description of every
// variant of every slot, its effect on the statistics from the slot weights.
#include <array>
#include <string>

#include "game/common/ranges.h"

namespace ks::content {

/// The slot button's caption of slot `slot` (1 to 17).
std::string slotCaption(int slot);
/// The five descriptions of slot `slot`, variant 1 first; a "." ends a line.
std::array<std::string, kVariantCount> partDescriptions(int slot);

} // namespace ks::content
