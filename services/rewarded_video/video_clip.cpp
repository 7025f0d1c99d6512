/*
 * Works out the colour of each picture point from its position and the time alone, with no image
 * files and no state kept from frame to frame. rewardedVideoClip wraps this as a colour function
 * in a clip, and paintVideoFrame paints one moment of that same clip, so the two cannot show
 * different pictures.
 */
#include "services/rewarded_video/video_clip.h"

#include <algorithm>
#include <cmath>

namespace ks {

namespace {

Vec3 mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

/// The picture at one point: x from 0 (left) to 1, y from 0 (bottom) to 1.
struct Scene {
    float seconds;
    float length;

    Vec3 sky(float y) const {
        // The sun sets over the clip: the sky warms and darkens.
        float dusk = seconds / std::max(length, 0.1f);
        Vec3 top = mix(Vec3(0.2f, 0.45f, 0.85f), Vec3(0.12f, 0.1f, 0.35f), dusk);
        Vec3 low = mix(Vec3(0.95f, 0.75f, 0.45f), Vec3(0.95f, 0.4f, 0.2f), dusk);
        // The blend starts at y 0.35, just below the lowest dip of the far hills (0.45 - 0.09 =
        // 0.36), and mix clamps t, so lower points keep the horizon colour.
        return mix(low, top, (y - 0.35f) / 0.65f);
    }
    bool sun(float x, float y) const {
        float sy = 0.8f - 0.35f * seconds / std::max(length, 0.1f);
        // 1.78 is about 192 / 108, the frame's width over its height, which keeps the disc round.
        float dx = (x - 0.72f) * 1.78f, dy = y - sy;
        return dx * dx + dy * dy < 0.012f;
    }
    float hill(float x, float scroll, float height, float wave) const {
        return height + 0.06f * std::sin((x + scroll) * wave) + 0.03f * std::sin((x + scroll) * wave * 2.3f);
    }
    /// The rider's bike: two wheels and a frame, bobbing as it rides.
    bool bike(float x, float y) const {
        float bx = 0.2f + 0.6f * std::fmod(seconds / 3.0f, 1.0f);
        float by = 0.24f + 0.01f * std::sin(seconds * 9.0f);
        auto wheel = [&](float cx) {
            float dx = (x - cx) * 1.78f, dy = y - by;
            float r = dx * dx + dy * dy;
            // Squared distances, so the tyre is the ring between radius 0.04 and 0.06.
            return r < 0.0036f && r > 0.0016f;
        };
        bool frame = x > bx - 0.03f && x < bx + 0.05f && y > by + 0.04f && y < by + 0.07f;
        bool rider = x > bx && x < bx + 0.025f && y > by + 0.07f && y < by + 0.16f;
        return wheel(bx - 0.04f) || wheel(bx + 0.06f) || frame || rider;
    }

    // The first match wins, from the nearest layer to the farthest: progress bar, bike, road, near
    // hills, far hills, sun, sky. Moving a test up would draw its layer over the nearer ones.
    Vec3 colour(float x, float y) const {
        if (y < 0.04f)
            return x < seconds / std::max(length, 0.1f) ? Vec3(1.0f, 0.82f, 0.2f) : Vec3(0.15f);
        if (bike(x, y))
            return Vec3(0.05f);
        if (y < 0.2f) {
            // The road, its dashes running past.
            bool dash = std::fmod(x * 8.0f + seconds * 4.0f, 1.0f) < 0.5f && y > 0.11f && y < 0.13f;
            return dash ? Vec3(0.95f) : Vec3(0.22f, 0.22f, 0.25f);
        }
        if (y < hill(x, seconds * 0.25f, 0.32f, 9.0f))
            return Vec3(0.15f, 0.4f, 0.18f);
        if (y < hill(x, seconds * 0.08f, 0.45f, 5.0f))
            return Vec3(0.3f, 0.35f, 0.5f);
        if (sun(x, y))
            return Vec3(1.0f, 0.9f, 0.55f);
        return sky(y);
    }
};

} // namespace

VideoClip rewardedVideoClip(float length) {
    VideoClip clip;
    clip.width = kVideoFrameWidth;
    clip.height = kVideoFrameHeight;
    clip.length = length;
    clip.colour = [length](float x, float y, float seconds) { return Scene{seconds, length}.colour(x, y); };
    return clip;
}

void paintVideoFrame(Texture& frame, float seconds, float length) {
    paintClipFrame(frame, rewardedVideoClip(length), seconds);
}

} // namespace ks
