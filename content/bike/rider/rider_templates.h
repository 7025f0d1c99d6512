#pragma once
// The rider's ragdoll and the four knock-over ragdolls of the ride world (walker, cat, cyclist, pig).
#include "engine/core/world.h"

namespace ks::content {

/// Template names.
inline constexpr const char* kRiderRagdoll = "playerrigid";
inline constexpr const char* kWalkerRagdoll = "kavelijarigid";
inline constexpr const char* kCatRagdoll = "kissarigid";
inline constexpr const char* kCyclistRagdoll = "polkijarigid";
inline constexpr const char* kPigRagdoll = "possurigid";

/// Registers the five ragdoll templates.
void registerRiderTemplates(World& world);

} // namespace ks::content
