#pragma once
// The garage's drag ladder: the opponents' names and bikes, the opponent stand beside the turntable
// with its preview bike, the four lists of 100 opponents, the start button, and the statistics tab's
// buttons that open the lists and the player's statistics window.
#include "engine/core/world.h"

namespace ks::content {

struct BikePaint;

/// Builds the ladder into the garage; the league window must stand already.
void buildLadder(World& world, const BikePaint& paint);

} // namespace ks::content
