#pragma once
// The ranges every reader of the saved game checks its indexes against, and the scenes' build
// indexes: one place, so the components agree.
namespace ks {

/// Bike indexes run from 0 to kBikeCount - 1 (the value of "mopo", the number in per-bike keys).
inline constexpr int kBikeCount = 18;
/// Part variants run from 1 to kVariantCount; 0 (never stored) reads as the stock variant 1.
inline constexpr int kVariantCount = 5;

/// Build index of the garage scene.
inline constexpr int kGarageScene = 0;
/// Build index of the ride world.
inline constexpr int kRideScene = 1;

} // namespace ks
