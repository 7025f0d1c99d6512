#pragma once
// The 29 AI riders of the league, one row per rider id 1 to 29 (id 1 the strongest): their names, the
// AI rider's tables (reaction, top speed, push force) and their bikes' type and dress.
#include <span>

namespace ks::content {

struct DragRider {
    const char* name;
    /// Seconds after the green light before the rider pushes.
    float reaction;
    /// Top speed in the bike's speed units.
    float maxspeed;
    /// Push force on the rider's body (its mass is kOpponentMass).
    float acceleration;
    /// Opponent bike type (template "vastus" + type), special paint, and part variants.
    int biketype;
    int color;
    int rims;
    int motor;
    int chasis;
    /// Nitro use in a heat (2 and up fire once), and 1 = a turbo in the garage preview.
    int nitro;
    int turbo;
};

/// Mass of the AI rider's body, kilograms.
inline constexpr float kOpponentMass = 10.0f;

/// Rider id - 1 indexes the rows.
std::span<const DragRider> dragRiders();

} // namespace ks::content
