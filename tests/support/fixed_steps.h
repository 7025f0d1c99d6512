#pragma once
// Steps the real frame loop one fixed step per frame, for tests that count frames.
#include "engine/core/world.h"

namespace ks::test {

/// Runs `n` frames of exactly one fixed step each.
inline void steps(World& world, int n) {
    for (int i = 0; i < n; ++i)
        world.frame(World::kFixedStep);
}

} // namespace ks::test
