#pragma once
// The local video service's overlay: a full-screen player for the generated clip, with its countdown
// and skip button, registered as a template the service instantiates by name.
#include "engine/core/world.h"

namespace ks::content {

/// The overlay's template name, which the service's settings name too.
inline constexpr const char* kVideoOverlay = "rewardedvideooverlay";

void registerVideoOverlay(World& world);

} // namespace ks::content
