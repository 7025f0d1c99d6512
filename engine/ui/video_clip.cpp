/*
 * Turns a clip's colour function into RGBA pixels, either at once or through a painter stored on
 * the texture that does the same work later.
 */
#include "engine/ui/video_clip.h"

#include <algorithm>
#include <cstdint>

namespace ks {

namespace {

std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

void paintClipFrame(Texture& frame, const VideoClip& clip, float seconds) {
    frame.width = std::max(clip.width, 1);
    frame.height = std::max(clip.height, 1);
    // Filling with 255 first leaves a clip that has no colour function opaque white.
    frame.pixels.assign(static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 4, 255);
    if (!clip.colour)
        return;
    size_t i = 0;
    for (int row = 0; row < frame.height; ++row) {
        // Samples at pixel centres: with 180 rows, row 0 reads y = 0.5 / 180, the bottom of the
        // picture.
        float y = (static_cast<float>(row) + 0.5f) / static_cast<float>(frame.height);
        for (int col = 0; col < frame.width; ++col) {
            float x = (static_cast<float>(col) + 0.5f) / static_cast<float>(frame.width);
            Vec3 c = clip.colour(x, y, seconds);
            frame.pixels[i++] = byte(c.r);
            frame.pixels[i++] = byte(c.g);
            frame.pixels[i++] = byte(c.b);
            frame.pixels[i++] = 255;
        }
    }
}

void showClipFrame(Texture& frame, const VideoClip& clip, float seconds) {
    frame.width = std::max(clip.width, 1);
    frame.height = std::max(clip.height, 1);
    // The clip is captured by value, so the painter does not need the caller's clip to stay alive.
    frame.painter = [clip, seconds](Texture& t) { paintClipFrame(t, clip, seconds); };
    ++frame.version;
}

} // namespace ks
