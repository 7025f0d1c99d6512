#include "engine/render/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ks::primitives {
namespace {

struct Builder {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t vertex(Vec3 p, Vec3 n, Vec2 uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    /// Two triangles, clockwise as seen from the side the corners are listed for.
    void quad(std::uint32_t bottomLeft, std::uint32_t topLeft, std::uint32_t topRight,
              std::uint32_t bottomRight) {
        indices.insert(indices.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
    }
    std::shared_ptr<Mesh> finish(std::string name) {
        return Mesh::fromLists(std::move(name), std::move(positions), {std::move(indices)},
                               std::move(normals), std::move(uvs));
    }
};

/// A grid face with outward normal `n` and `up` along it; right follows as a viewer facing it sees it.
void face(Builder& b, Vec3 centre, Vec3 n, Vec3 up, Vec2 size, int cells) {
    Vec3 right = glm::cross(up, -n);
    auto first = static_cast<std::uint32_t>(b.positions.size());
    for (int row = 0; row <= cells; ++row)
        for (int col = 0; col <= cells; ++col) {
            Vec2 t(static_cast<float>(col) / static_cast<float>(cells),
                   static_cast<float>(row) / static_cast<float>(cells));
            Vec3 p = centre + right * ((t.x - 0.5f) * size.x) + up * ((t.y - 0.5f) * size.y);
            b.vertex(p, n, t);
        }
    auto at = [&](int row, int col) { return first + static_cast<std::uint32_t>(row * (cells + 1) + col); };
    for (int row = 0; row < cells; ++row)
        for (int col = 0; col < cells; ++col)
            b.quad(at(row, col), at(row + 1, col), at(row + 1, col + 1), at(row, col + 1));
}

/// One point of a profile turned about y: distance from the axis, height, and its normal in (r, y).
struct ProfilePoint {
    float radius;
    float y;
    Vec2 normal;
    float v;
};

/// Turns a profile (listed bottom to top) about the y axis.
void revolve(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
    auto first = static_cast<std::uint32_t>(b.positions.size());
    for (const ProfilePoint& p : profile)
        for (int s = 0; s <= segments; ++s) {
            float u = static_cast<float>(s) / static_cast<float>(segments);
            float a = u * 2.0f * std::numbers::pi_v<float>;
            Vec3 around(std::sin(a), 0.0f, std::cos(a));
            Vec3 n = around * p.normal.x + Vec3(0, p.normal.y, 0);
            b.vertex(around * p.radius + Vec3(0, p.y, 0), glm::normalize(n), Vec2(u, p.v));
        }
    auto at = [&](size_t ring, int s) {
        return first +
               static_cast<std::uint32_t>(ring * static_cast<size_t>(segments + 1) + static_cast<size_t>(s));
    };
    // Growing angle moves left as seen from outside, so the next segment is the left edge.
    for (size_t ring = 0; ring + 1 < profile.size(); ++ring)
        for (int s = 0; s < segments; ++s) {
            if (profile[ring].radius <= 0.0f)
                b.indices.insert(b.indices.end(), {at(ring, s + 1), at(ring + 1, s + 1), at(ring + 1, s)});
            else if (profile[ring + 1].radius <= 0.0f)
                b.indices.insert(b.indices.end(), {at(ring, s + 1), at(ring + 1, s), at(ring, s)});
            else
                b.quad(at(ring, s + 1), at(ring + 1, s + 1), at(ring + 1, s), at(ring, s));
        }
}

/// A flat disc at height y facing up (+1) or down (-1).
void disc(Builder& b, float radius, float y, float facing, int segments) {
    Vec3 n(0, facing, 0);
    std::uint32_t centre = b.vertex(Vec3(0, y, 0), n, Vec2(0.5f, 0.5f));
    auto first = static_cast<std::uint32_t>(b.positions.size());
    for (int s = 0; s <= segments; ++s) {
        float a = static_cast<float>(s) / static_cast<float>(segments) * 2.0f * std::numbers::pi_v<float>;
        Vec2 d(std::sin(a), std::cos(a));
        b.vertex(Vec3(d.x * radius, y, d.y * radius), n, d * 0.5f + 0.5f);
    }
    // Seen from above the angle grows clockwise.
    for (int s = 0; s < segments; ++s) {
        std::uint32_t i = first + static_cast<std::uint32_t>(s);
        if (facing > 0.0f)
            b.indices.insert(b.indices.end(), {centre, i, i + 1});
        else
            b.indices.insert(b.indices.end(), {centre, i + 1, i});
    }
}

/// Quarter circle points of a half sphere of `radius` centred at height `centreY`, bottom to top.
void hemisphere(std::vector<ProfilePoint>& out, float radius, float centreY, bool upper, int rings, float v0,
                float v1) {
    for (int r = 0; r <= rings; ++r) {
        float t = static_cast<float>(r) / static_cast<float>(rings);
        // Lower half: from the pole (-90 degrees) to the equator; upper: equator to the pole.
        float a = (upper ? t : t - 1.0f) * 0.5f * std::numbers::pi_v<float>;
        Vec2 n(std::cos(a), std::sin(a));
        if (r == (upper ? rings : 0))
            n = Vec2(0.0f, upper ? 1.0f : -1.0f);
        out.push_back({radius * n.x, centreY + radius * n.y, n, v0 + (v1 - v0) * t});
    }
}

} // namespace

std::shared_ptr<Mesh> box(Vec3 size) {
    Builder b;
    Vec3 h = size * 0.5f;
    struct Face {
        Vec3 n, up;
        Vec2 size;
    };
    const Face faces[] = {
        {{0, 0, -1}, {0, 1, 0}, {size.x, size.y}}, {{0, 0, 1}, {0, 1, 0}, {size.x, size.y}},
        {{1, 0, 0}, {0, 1, 0}, {size.z, size.y}},  {{-1, 0, 0}, {0, 1, 0}, {size.z, size.y}},
        {{0, 1, 0}, {0, 0, 1}, {size.x, size.z}},  {{0, -1, 0}, {0, 0, -1}, {size.x, size.z}},
    };
    for (const Face& f : faces)
        face(b, f.n * h, f.n, f.up, f.size, 1);
    return b.finish("Box");
}

std::shared_ptr<Mesh> cylinder(float radius, float height, int segments) {
    segments = std::max(segments, 3);
    Builder b;
    float h = height * 0.5f;
    revolve(b, {{radius, -h, {1, 0}, 0.0f}, {radius, h, {1, 0}, 1.0f}}, segments);
    disc(b, radius, h, 1.0f, segments);
    disc(b, radius, -h, -1.0f, segments);
    return b.finish("Cylinder");
}

std::shared_ptr<Mesh> sphere(float radius, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    int half = rings / 2;
    hemisphere(profile, radius, 0.0f, false, half, 0.0f, 0.5f);
    profile.pop_back(); // the equator is the first point of the upper half
    hemisphere(profile, radius, 0.0f, true, rings - half, 0.5f, 1.0f);
    Builder b;
    revolve(b, profile, segments);
    return b.finish("Sphere");
}

std::shared_ptr<Mesh> capsule(float radius, float height, int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 1);
    float straight = std::max(height - 2.0f * radius, 0.0f) * 0.5f;
    std::vector<ProfilePoint> profile;
    hemisphere(profile, radius, -straight, false, rings, 0.0f, 0.25f);
    hemisphere(profile, radius, straight, true, rings, 0.75f, 1.0f);
    Builder b;
    revolve(b, profile, segments);
    return b.finish("Capsule");
}

std::shared_ptr<Mesh> plane(Vec2 size, int cells) {
    Builder b;
    face(b, Vec3(0, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1), size, std::max(cells, 1));
    return b.finish("Plane");
}

std::shared_ptr<Mesh> quad(Vec2 size) {
    Builder b;
    face(b, Vec3(0, 0, 0), Vec3(0, 0, -1), Vec3(0, 1, 0), size, 1);
    return b.finish("Quad");
}

} // namespace ks::primitives
