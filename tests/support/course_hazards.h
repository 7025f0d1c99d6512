#pragma once
// The hazards the course tests ride into, laid on the ride scene's road: a lava strip that wants a
// wheelie and obstacles tagged "este" in the bike's lane. Free ride has neither; a test adds them after
// the scene loads.
#include "content/common/shape.h"
#include "content/ride/ride_course_features.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/render/primitives.h"

namespace ks::test {

/// The lava strip's start and length along the course, metres.
inline constexpr float kLavaAt = 1350.0f;
inline constexpr float kLavaLength = 20.0f;
/// X positions of the obstacles, metres from the spawn place.
inline constexpr float kObstacleAt[] = {1500.0f, 2600.0f, 3600.0f};
inline constexpr Vec3 kObstacleSize{0.6f, 0.9f, 2.5f};

inline void addCourseHazards(World& world) {
    content::addStrip(world, nullptr, "lava", "lava", kLavaAt, kLavaLength, content::kLavaColour);
    auto mesh = primitives::box(kObstacleSize);
    auto paint = Material::create("obstacle", Vec4(0.95f, 0.45f, 0.05f, 1));
    for (float x : kObstacleAt) {
        Object& o = content::shape(world, "obstacle", mesh, paint, nullptr, Vec3(x, kObstacleSize.y / 2, 0));
        o.setTag("este");
        o.addComponent<BoxCollider>().size = kObstacleSize;
    }
}

} // namespace ks::test
