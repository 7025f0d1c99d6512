#pragma once
// The garage's screen: the name, the balance, the bike's name and price, the browse arrows, the
// statistics box, the menu buttons, and every panel the menu switch moves in and out.
#include "engine/core/world.h"

namespace ks::content {

struct BikePaint;

/// What the canvas builder made that the rest of the scene wires up.
struct GarageCanvas {
    Object& canvas;
    Object& coins;
};

GarageCanvas buildGarageCanvas(World& world, const BikePaint& paint);

} // namespace ks::content
