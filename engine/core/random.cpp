#include "engine/core/random.h"

namespace ks {

int Random::range(int min, int max) {
    if (max <= min)
        return min;
    std::uint32_t span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    std::uint32_t limit = std::uint32_t(0xFFFFFFFFu) - (std::uint32_t(0xFFFFFFFFu) % span + 1) % span;
    std::uint32_t r;
    do {
        r = engine_();
    } while (r > limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + r % span);
}

float Random::range(float min, float max) {
    // 2^24 + 1 evenly spaced steps, so both ends can come up.
    constexpr std::uint32_t steps = (1u << 24);
    std::uint32_t r = engine_() % (steps + 1);
    float t = static_cast<float>(r) / static_cast<float>(steps);
    return min + (max - min) * t;
}

} // namespace ks
