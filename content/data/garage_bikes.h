#pragma once
// The garage's values of each bike model, by bike index: its display name, unlock price, base
// statistics and the base price of its upgrade levels. The ladder runs from the starter moped to the
// drag bikes; the stored speed (about 1.32 times the base with stock parts) is the ride's top speed.
#include <span>
#include <string>

namespace ks::content {

struct GarageBike {
    std::string name;
    int price;
    int speed;
    int acc;
    int wheelie;
    int grip;
    int durability;
    /// Base price of one upgrade level of the engine, revs and suspension; the turbo costs half again.
    int upgradePrice;
};

/// Every bike, by index (0 to 17).
std::span<const GarageBike> garageBikes();

} // namespace ks::content
