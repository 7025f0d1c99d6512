#pragma once
// A part holder as data: where it sits and what its variants draw with.
#include <string>

#include "content/data/bikes.h"

namespace ks::content {

/// Number of part variants a holder carries (the turbo holder carries two: without and with).
inline constexpr int kPartVariants = 5;

/// A part holder `name` at `at` with one child per variant ("variant1" ...), only the first (the stock
/// part) shown; each variant a little bigger or smaller than the stock part.
struct Holder {
    std::string name;
    Primitive primitive;
    Vec3 size;
    Vec3 at;
    Vec3 euler;
    /// Accent gives every variant its own finish; a painted surface keeps the garage's colour.
    Surface surface;
    int variants = kPartVariants;
    /// Tag of every variant ("chassis", "body1"), or empty.
    std::string tag = {};
};

} // namespace ks::content
