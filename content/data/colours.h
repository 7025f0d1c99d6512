#pragma once
// The colours the scene builders share, linear RGBA, and the helper their tables write colours with.
#include "engine/core/math.h"

namespace ks::content {

/// An opaque colour.
constexpr Vec4 rgb(float r, float g, float b) {
    return Vec4(r, g, b, 1.0f);
}

inline constexpr Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
/// The face of the ride's menu buttons.
inline constexpr Vec4 kButtonGrey{0.25f, 0.25f, 0.3f, 0.95f};
/// The coin pop-ups' text.
inline constexpr Vec4 kCoinYellow{1.0f, 0.85f, 0.1f, 1.0f};
/// The see-through black behind pop-up texts.
inline constexpr Vec4 kBacking{0.0f, 0.0f, 0.0f, 0.6f};

} // namespace ks::content
