#pragma once
// The anchor points a UI rect is placed from: (0, 0) is the parent's lower left, (1, 1) its upper right.
#include "engine/core/math.h"

namespace ks::content {

inline constexpr Vec2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vec2 kBottomRight{1.0f, 0.0f};
inline constexpr Vec2 kLeft{0.0f, 0.5f};
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kRight{1.0f, 0.5f};
inline constexpr Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr Vec2 kTop{0.5f, 1.0f};
inline constexpr Vec2 kTopRight{1.0f, 1.0f};

} // namespace ks::content
