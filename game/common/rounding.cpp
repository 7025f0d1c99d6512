/*
 * Splits the value into its floor and the rest above it, compares the rest with one half, and
 * clamps before the cast because converting a double outside the int range is undefined.
 */
#include "game/common/rounding.h"

#include <cmath>
#include <limits>

namespace ks {

int roundHalfEven(float value) {
    double v = value;
    if (std::isnan(v))
        return 0;
    double low = std::floor(v);
    double rest = v - low; // exact: both are doubles of a float
    double r = low;
    // For -2.5 the floor is -3 and the rest 0.5; fmod gives -1, so -3 is odd and the result is -2.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(low, 2.0) != 0.0))
        r = low + 1.0;
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace ks
