#include "content/garage/race_clip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ks::content {

namespace {

constexpr float kLength = 4.0f;
constexpr float kAspect = 16.0f / 9.0f;
constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
constexpr float kRoadTop = 0.26f;
constexpr float kWheel = 0.07f;

Vec3 mix(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    Vec2 d = p - (a + ab * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

float distance(Vec2 a, Vec2 b) {
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y));
}

/// The picture at one moment, in units where the frame is kAspect wide and 1 high. Everything that
/// moves repeats a whole number of times in the clip's length, so the loop shows no seam.
struct Frame {
    float phase; // 0 to 1 through the clip

    /// The bike, front up: the rear wheel on the road, the frame along `dir`.
    Vec2 rear() const { return {0.72f, kRoadTop - 0.08f + kWheel}; }
    float angle() const { return 0.5f + 0.08f * std::sin(phase * kTurn * 2.0f); }
    Vec2 dir() const { return {std::cos(angle()), std::sin(angle())}; }
    Vec2 front() const { return rear() + dir() * 0.26f; }

    bool wheel(Vec2 p, Vec2 centre) const {
        float d = distance(p, centre);
        // Spokes turn with the road.
        float spin = std::atan2(p.y - centre.y, p.x - centre.x) + phase * kTurn * 6.0f;
        bool spoke = d < kWheel && std::fabs(std::sin(spin * 3.0f)) < 0.12f;
        return (d < kWheel && d > kWheel - 0.018f) || spoke || d < 0.012f;
    }

    /// 0 outside the bike and rider, else the part: 1 tyre, 2 frame, 3 rider, 4 helmet.
    int bike(Vec2 p) const {
        if (wheel(p, rear()) || wheel(p, front()))
            return 1;
        Vec2 seat = rear() + dir() * 0.1f;
        Vec2 bars = front() - dir() * 0.02f + Vec2(-0.015f, 0.06f);
        if (segmentDistance(p, rear(), front()) < 0.016f || segmentDistance(p, front(), bars) < 0.01f)
            return 2;
        Vec2 shoulder = seat + Vec2(-0.045f, 0.13f);
        Vec2 knee = seat + dir() * 0.07f + Vec2(0.0f, 0.01f);
        if (segmentDistance(p, seat, shoulder) < 0.022f || segmentDistance(p, shoulder, bars) < 0.012f ||
            segmentDistance(p, seat, knee) < 0.018f ||
            segmentDistance(p, knee, rear() + dir() * 0.13f) < 0.014f)
            return 3;
        if (distance(p, shoulder + Vec2(-0.01f, 0.045f)) < 0.032f)
            return 4;
        return 0;
    }

    Vec3 road(Vec2 p) const {
        bool dash = p.y > 0.1f && p.y < 0.125f && std::fmod(p.x * 2.0f + phase * 16.0f, 1.0f) < 0.5f;
        if (dash)
            return Vec3(0.95f, 0.9f, 0.6f);
        return p.y > kRoadTop - 0.02f ? Vec3(0.55f) : Vec3(0.2f, 0.2f, 0.23f);
    }

    float hill(float x, float cycles, float height, float size) const {
        float t = (x / kAspect + phase * cycles) * kTurn;
        return height + size * (std::sin(t * 2.0f) + 0.5f * std::sin(t * 5.0f));
    }

    Vec3 colour(Vec2 p) const {
        const Vec3 parts[] = {Vec3(0), Vec3(0.06f), Vec3(0.85f, 0.15f, 0.1f), Vec3(0.15f, 0.3f, 0.75f),
                              Vec3(0.95f)};
        if (int part = bike(p))
            return parts[part];
        if (p.y < kRoadTop)
            return road(p);
        if (p.y < hill(p.x, 2.0f, 0.36f, 0.03f))
            return Vec3(0.2f, 0.5f, 0.22f);
        if (p.y < hill(p.x, 1.0f, 0.5f, 0.05f))
            return Vec3(0.35f, 0.45f, 0.6f);
        return mix(Vec3(0.85f, 0.9f, 0.95f), Vec3(0.3f, 0.55f, 0.9f), (p.y - 0.4f) / 0.6f);
    }
};

} // namespace

VideoClip raceClip() {
    VideoClip clip;
    clip.width = 320;
    clip.height = 180;
    clip.length = kLength;
    clip.colour = [](float x, float y, float seconds) {
        return Frame{std::fmod(seconds / kLength, 1.0f)}.colour(Vec2(x * kAspect, y));
    };
    return clip;
}

} // namespace ks::content
