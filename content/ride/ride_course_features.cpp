#include "content/ride/ride_course_features.h"

#include <cmath>

#include "content/common/shape.h"
#include "engine/physics/box_collider.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"

namespace ks::content {

namespace {

constexpr float kRoadWidth = 6.0f;
constexpr float kRampThickness = 1.0f;
/// Triggers reach up to the bike's body, which rides well above the road on its wheels.
constexpr float kTriggerHeight = 2.0f;
constexpr float kDegrees = 3.14159265f / 180.0f;

// The side-on plane's ground: its top edge at the road's surface.
void addGround2D(World& world, float length, float runUp) {
    Object& o = place(world, "maa", nullptr, Vec3(length / 2 - runUp, -0.5f, 0));
    o.setTag("maa");
    o.addComponent<BoxCollider2D>().size = Vec2(length, 1.0f);
}

} // namespace

Object& addRamp(World& world, Transform* parent, float at, float length, float slope) {
    // Centred so that the top face meets the road exactly at `at`.
    float a = slope * kDegrees;
    float half = length / 2;
    Vec3 centre(at + half * std::cos(a), half * std::sin(a) - kRampThickness / 2 * std::cos(a), 0);
    Vec3 size(length, kRampThickness, kRoadWidth);
    auto paint = Material::create("ramp", Vec4(0.45f, 0.42f, 0.38f, 1));
    Object& o = shape(world, "ramp", primitives::box(size), paint, parent, centre, Vec3(0, 0, slope));
    o.setTag("street");
    o.addComponent<BoxCollider>().size = size;
    return o;
}

Object& addStrip(World& world, Transform* parent, const char* name, const char* tag, float x, float length,
                 Vec4 colour) {
    auto paint = Material::create(name, colour);
    Object& o = shape(world, name, primitives::box(Vec3(length, 0.01f, kRoadWidth)), paint, parent,
                      Vec3(x + length / 2, 0.006f, 0));
    o.setTag(tag);
    // Paint on the road casts no shadow worth a place in the shadow map.
    o.getComponent<MeshRenderer>()->castShadows = false;
    auto& box = o.addComponent<BoxCollider>();
    box.size = Vec3(length, kTriggerHeight, kRoadWidth);
    box.center = Vec3(0, kTriggerHeight / 2, 0);
    box.isTrigger = true;
    return o;
}

void addCourseFeatures(World& world, float length, float runUp) {
    addRamp(world, nullptr, kRampAt, kRampLength, kRampSlope);
    addStrip(world, nullptr, "finish", "maali", kFinishAt, 1.0f, Vec4(0.95f, 0.95f, 0.95f, 1));
    addGround2D(world, length, runUp);
}

} // namespace ks::content
