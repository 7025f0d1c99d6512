#pragma once
// The price of the next upgrade level.
#include "game/common/ranges.h"

namespace ks {

/// Levels run from 1 (stock) to kMaxUpgradeLevel.
inline constexpr int kMaxUpgradeLevel = kUpgradeLevels;

/// The price of going from `level` (1 to 9) to the next: base + R(float(base * (level + 1)) * 0.3f).
int upgradePrice(int base, int level);

} // namespace ks
