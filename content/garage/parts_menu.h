#pragma once
// The parts shop's screens: the parts menu with a button per slot, the description and the buy
// button, the five-button variant picker and the table of part descriptions.
#include "engine/core/world.h"

namespace ks::content {

struct BikePaint;

/// Builds the parts menu "partsmenu", the picker "partsmenu2" and "partsinfoo" under the canvas `c`.
void addPartsMenus(World& world, Transform& c, const BikePaint& paint);

} // namespace ks::content
