#pragma once
// VideoClip: a clip painted in code, its picture a colour for each point and moment.
#include <functional>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace ks {

struct VideoClip {
    /// Frame size, pixels.
    int width = 320;
    int height = 180;
    /// Seconds the clip lasts.
    float length = 4.0f;
    /// The colour at x, y (0 to 1, y up) `seconds` into the clip.
    std::function<Vec3(float x, float y, float seconds)> colour;
};

/// Paints the frame `seconds` into `clip` into `frame`, sizing it to the clip's frame.
void paintClipFrame(Texture& frame, const VideoClip& clip, float seconds);

/// Shows the frame `seconds` into `clip` in `frame`: resized now, painted when the renderer next
/// uploads it, so a frame nobody draws costs nothing.
void showClipFrame(Texture& frame, const VideoClip& clip, float seconds);

} // namespace ks
