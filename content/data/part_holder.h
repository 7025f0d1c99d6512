#pragma once
// A part holder as data: where it sits and what its variants draw with.
#include <string>

#include "content/data/bikes.h"
#include "game/common/ranges.h"

namespace ks::content {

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
    /// How many variants it carries (the turbo holder carries two: without and with).
    int variants = kVariantCount;
    /// Tag of every variant ("chassis", "body1"), or empty.
    std::string tag = {};
};

} // namespace ks::content
