#pragma once
// The surfaces a bike model's pieces draw with; the bike paint gives each its material.

namespace ks::content {

/// Which of the models' materials a shape draws with.
enum class Surface { Chassis, Rim1, Rim2, Body, Seat, Tyre, Metal, Accent };

} // namespace ks::content
