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

// The garage's screens (and the paint shop's, which opens over them).
/// Behind a window or a box of the garage.
inline constexpr Vec4 kGaragePanel{0.08f, 0.09f, 0.11f, 0.82f};
/// The face of an everyday button.
inline constexpr Vec4 kGarageButton{0.22f, 0.24f, 0.3f, 0.96f};
/// What picks a bike or a series, and the bar a player drags.
inline constexpr Vec4 kAccentOrange{0.93f, 0.45f, 0.1f, 1.0f};
/// A button that starts, joins or buys.
inline constexpr Vec4 kGoGreen{0.2f, 0.62f, 0.25f, 1.0f};
/// A button that closes, sells or resets.
inline constexpr Vec4 kDangerRed{0.72f, 0.14f, 0.12f, 1.0f};
/// Titles, prices and coins.
inline constexpr Vec4 kGold{1.0f, 0.82f, 0.2f, 1.0f};

/// Behind the drag heat's name boards and its result board.
inline constexpr Vec4 kHeatPanel{0.05f, 0.05f, 0.08f, 0.8f};
/// The ride menu's buttons that erase the saved game.
inline constexpr Vec4 kEraseRed{0.7f, 0.12f, 0.1f, 0.95f};

} // namespace ks::content
