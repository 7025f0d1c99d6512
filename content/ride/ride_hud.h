#pragma once
// The ride screen: "Canvas" with the gauges, the one-line message and the on-screen controls, each
// control bound to the camera's relays.
#include "engine/core/world.h"

namespace ks {
class Image;
class Text;
} // namespace ks

namespace ks::content {

/// The gauge controls the camera draws every frame.
struct RideGauges {
    Image* tachometerNeedle = nullptr;
    Text* speedText = nullptr;
    Text* gearText = nullptr;
};

/// Builds "Canvas" and everything on it; the controls call their relays on `camera`.
RideGauges buildRideHud(World& world, Object& camera);

} // namespace ks::content
