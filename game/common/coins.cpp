/*
 * Adds in a wider type and clamps before narrowing, so the cast back keeps the value.
 */
#include "game/common/coins.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ks {

int addCoins(int balance, int amount) {
    // Widening one operand makes the whole sum wide: 2147483000 + 1000 gives 2147484000, then held
    // at 2147483647.
    long long sum = static_cast<long long>(balance) + amount;
    sum = std::clamp<long long>(sum, std::numeric_limits<std::int32_t>::min(),
                                std::numeric_limits<std::int32_t>::max());
    return static_cast<int>(sum);
}

} // namespace ks
