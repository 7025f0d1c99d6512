/*
 * Draws each sprite from a formula over a square running from -1 to 1. A sprite function hands
 * `painted` a lambda that turns a position into a colour; the texture stores it and computes its
 * pixels only when the painter is called. Shapes are cut out through alpha, with the soft coverage
 * from `inside`.
 */
#include "content/common/sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace ks::content {

namespace {

/// A square texture whose pixel colours come from `paint(x, y)` with x, y in -1..1 from the centre, painted
/// when the renderer first draws it.
std::shared_ptr<Sprite> painted(std::string name, int size, std::function<Vec4(float, float)> paint) {
    auto texture = std::make_shared<Texture>();
    texture->name = name;
    texture->width = texture->height = size;
    // Captures by value, since this runs after the sprite function has returned and its arguments
    // are gone.
    texture->painter = [size, paint = std::move(paint)](Texture& t) {
        t.pixels.resize(static_cast<size_t>(size * size * 4));
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Samples at pixel centres: a size of 64 gives -0.984 for x = 0 and 0.984 for x =
                // 63, symmetric about the middle.
                float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
                float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
                // Clamped first, because a channel above 1 would exceed 255 and not fit the byte.
                Vec4 c = glm::clamp(paint(u, v), Vec4(0), Vec4(1));
                for (int k = 0; k < 4; ++k)
                    t.pixels[static_cast<size_t>((y * size + x) * 4 + k)] =
                        static_cast<std::uint8_t>(std::lround(c[k] * 255.0f));
            }
    };
    return Sprite::whole(std::move(texture), std::move(name));
}

/// Coverage of a disc of radius `r` at distance `d`, softened over one pixel of a `size` texture.
float inside(float d, float r, int size) {
    // One unit is size / 2 pixels, so this is the depth inside the edge in pixels: 0 at the
    // radius, 1 from one pixel in. With size 64 and r 0.98, d = 0.97 gives 0.32.
    return std::clamp((r - d) * static_cast<float>(size) * 0.5f, 0.0f, 1.0f);
}

/// Distance from (u, v) to the segment a-b.
float toSegment(float u, float v, Vec2 a, Vec2 b) {
    Vec2 p(u, v);
    Vec2 ab = b - a;
    // The clamp keeps the nearest point on the segment, which rounds the stroke's ends. `a` and
    // `b` must differ, or this divides by zero.
    float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

} // namespace

std::shared_ptr<Sprite> discSprite(std::string name, Vec4 colour, int size) {
    return painted(std::move(name), size, [=](float u, float v) {
        float d = std::sqrt(u * u + v * v);
        Vec4 c = d > 0.8f ? colour * Vec4(0.5f, 0.5f, 0.5f, 1) : colour;
        c.a *= inside(d, 0.98f, size);
        return c;
    });
}

std::shared_ptr<Sprite> dialSprite(std::string name, Vec4 face, Vec4 marks, int size) {
    return painted(std::move(name), size, [=](float u, float v) {
        float d = std::sqrt(u * u + v * v);
        float angle = std::atan2(v, u) * 57.2957795f;   // 0 at the right, counter-clockwise
        bool onArc = angle > -45.0f || angle < -135.0f; // the bottom quarter stays plain
        // Marks are 4 degrees wide and 22.5 apart; adding 2 centres them. At 90 degrees, 92 mod
        // 22.5 is 2, inside a mark; at 95, 97 mod 22.5 is 7, outside.
        bool tick = onArc && d > 0.78f && d < 0.92f && std::fmod(std::fabs(angle) + 2.0f, 22.5f) < 4.0f;
        bool ring = d > 0.93f && d < 0.98f;
        Vec4 c = (tick || ring) ? marks : face;
        c.a *= inside(d, 0.98f, size);
        return c;
    });
}

std::shared_ptr<Sprite> coinSprite(std::string name, Vec4 colour, int size) {
    return painted(std::move(name), size, [=](float u, float v) {
        float d = std::sqrt(u * u + v * v);
        bool rim = d > 0.8f || (d > 0.52f && d < 0.6f);
        Vec4 c = rim ? colour * Vec4(0.6f, 0.6f, 0.6f, 1) : colour;
        c.a *= inside(d, 0.98f, size);
        return c;
    });
}

std::shared_ptr<Sprite> tickSprite(std::string name, Vec4 colour, Vec4 mark, int size) {
    return painted(std::move(name), size, [=](float u, float v) {
        float d = std::sqrt(u * u + v * v);
        const Vec2 corner(-0.12f, -0.32f);
        float stroke = std::min(toSegment(u, v, Vec2(-0.45f, 0.02f), corner),
                                toSegment(u, v, corner, Vec2(0.48f, 0.38f)));
        Vec4 c = glm::mix(colour, mark, inside(stroke, 0.11f, size));
        // Alpha comes from the disc colour alone, so the mark's own alpha has no effect.
        c.a = colour.a * inside(d, 0.98f, size);
        return c;
    });
}

std::shared_ptr<Sprite> buttonSprite(std::string name, Vec4 colour, int size) {
    return painted(std::move(name), size, [=](float u, float v) {
        // A rounded square: distance to a square of half side 0.7, rounded by 0.28.
        float dx = std::max(std::fabs(u) - 0.7f, 0.0f);
        // Within the inner square both offsets are 0, so only the border is rounded; the face ends
        // at 0.7 + 0.28 = 0.98.
        float dy = std::max(std::fabs(v) - 0.7f, 0.0f);
        float d = std::sqrt(dx * dx + dy * dy);
        Vec4 c = colour * Vec4(Vec3(0.85f + 0.15f * v), 1.0f);
        c.a *= inside(d, 0.28f, size);
        return c;
    });
}

} // namespace ks::content
