#pragma once
// The rewarded-video offer buttons: the garage coin video and the bonus bike in the garage, double
// coins in the ride's end-of-run menu and the video refill on the ride menu's fuel tank panel.
#include "engine/core/world.h"

namespace ks::content {

/// The advertising placements, one per offer.
inline constexpr const char* kGarageCoinsZone = "garagecoins";
inline constexpr const char* kBonusBikeZone = "bonusbike";
inline constexpr const char* kDoubleCoinsZone = "doublecoins";
inline constexpr const char* kRefillZone = "refill";

/// The garage's two offers on its canvas: the coin video, parked until a ride has been ridden, with
/// its anchor "garagevideoplace", and the bonus bike's button.
void addGarageVideoOffers(World& world, Transform& canvas);
/// The double-coins button on the ride's "gamemenu".
void addDoubleCoinsOffer(World& world, Transform& menu);
/// The video refill's button on the fuel tank panel "refillwindow".
void addRefillVideoOffer(World& world, Transform& window);

} // namespace ks::content
