#pragma once
// The ranges every reader of the saved game checks its indexes against, and the scenes' build
// indexes: one place, so the components agree.
namespace ks {

/// Bike indexes run from 0 to kBikeCount - 1 (the value of "mopo", the number in per-bike keys).
inline constexpr int kBikeCount = 18;
/// Part variants run from 1 to kVariantCount; 0 (never stored) reads as the stock variant 1.
inline constexpr int kVariantCount = 5;
/// The variant that is carbon where a slot has one.
inline constexpr int kCarbonVariant = 5;
/// Part slots of a bike run from 1 to kSlotCount; slot kTurboSlot holds the turbo, kNitroSlot the
/// nitro (above variant 1: fitted).
inline constexpr int kSlotCount = 17;
inline constexpr int kTurboSlot = 7;
inline constexpr int kNitroSlot = 10;
/// Special paints run from 1 to kSpecialPaintCount, stickers from 1 to kStickerCount; 0 is none.
inline constexpr int kSpecialPaintCount = 16;
inline constexpr int kStickerCount = 9;

/// Upgrade levels run from 1 to kUpgradeLevels; 0 (never bought) is used as level 1.
inline constexpr int kUpgradeLevels = 10;

/// League rider ids run from 1 to kRiderCount; the last one is the player.
inline constexpr int kRiderCount = 30;
inline constexpr int kPlayerRider = 30;
/// AI riders of the league (ids 1 to 29; their tables have one entry per id).
inline constexpr int kAiRiders = kRiderCount - 1;
/// League series run from 1 to kSeriesCount ("playerisin" 0 = no race day on).
inline constexpr int kSeriesCount = 5;
/// Heats of a race day, and riders of a series (slots 0 to 3).
inline constexpr int kHeats = 3;
inline constexpr int kSeriesSlots = 4;

/// Drag-ladder opponents run from 1 to kLadderCount (a ladder ride's mode number "maa").
inline constexpr int kLadderCount = 500;
/// Mode numbers "maa" of the levels: kLavaBase plus lava level 0 to kLastLavaLevel, kDriftBase plus
/// drift level 1 to kLastDriftLevel.
inline constexpr int kLavaBase = 100;
inline constexpr int kLastLavaLevel = 149;
inline constexpr int kDriftBase = 300;
inline constexpr int kLastDriftLevel = 35;

/// Build index of the garage scene.
inline constexpr int kGarageScene = 0;
/// Build index of the ride world.
inline constexpr int kRideScene = 1;

} // namespace ks
