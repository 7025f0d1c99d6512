#include "game/garage/upgrades/upgrade_price.h"

#include "engine/core/world.h"
#include "game/common/rounding.h"

namespace ks {

int upgradePrice(int base, int level) {
    // The product is an int, taken to single precision, then multiplied by the single-precision 0.3.
    float x = static_cast<float>(base * (level + 1)) * 0.3f;
    return base + R(x);
}

} // namespace ks
