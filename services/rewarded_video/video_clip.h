#pragma once
// The clip the local video service plays: its picture is painted in code from the time into it.
#include "engine/render/texture.h"
#include "engine/ui/video_clip.h"

namespace ks {

/// Width and height of a painted frame, pixels.
inline constexpr int kVideoFrameWidth = 192;
inline constexpr int kVideoFrameHeight = 108;

/// The clip of `length` seconds: a rider crossing a sunset road, with its progress along the bottom.
VideoClip rewardedVideoClip(float length);

/// Paints the frame `seconds` into a clip of `length` seconds: a rider crossing a sunset road, with
/// the clip's progress along the bottom. Sizes `frame` to the frame size.
void paintVideoFrame(Texture& frame, float seconds, float length);

} // namespace ks
