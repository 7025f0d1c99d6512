#pragma once
// The garage race tab's clip: a rider holding a wheelie along a road, looping.
#include "engine/ui/video_clip.h"

namespace ks::content {

/// The clip, painted in code.
VideoClip raceClip();

} // namespace ks::content
