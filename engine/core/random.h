#pragma once
// The world's one random generator: seedable, so scripted runs repeat exactly.
#include <cstdint>
#include <random>

namespace ks {

class Random {
public:
    /// A generator seeded with `seed`.
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    /// Restarts the sequence from `seed`.
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    /// A whole number in [min, max); `min` when max <= min.
    int range(int min, int max);
    /// A float in [min, max], both ends included.
    float range(float min, float max);
    /// A float in [0, 1], both ends included.
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937 engine_;
};

} // namespace ks
