/*
 * Places the objects that three kinds of ride challenge work with and attaches the component that
 * runs each one. The wheelie part builds a trigger on the road, a line of points beyond it and an
 * arrow under the main camera, and stores the later points in its component. The timed part is one
 * object carrying a clock. The daily part builds the jumps and lava of each variant under one
 * parent and attaches its component last, when those children exist.
 */
#include "content/modes/challenge/challenge_courses.h"

#include <string>
#include <vector>

#include "content/common/shape.h"
#include "content/ride/ride_course_features.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/modes/challenge/dailyevent.h"
#include "game/modes/challenge/timechallengetimer.h"
#include "game/modes/challenge/wheeliechallenge.h"
#include "game/modes/names.h"

namespace ks::content {

namespace {

namespace n = modes::names;

constexpr float kTargetHeight = 4.0f;
constexpr float kRoadWidth = 6.0f;

/// The target the bike rides into: a tall glowing post over the road with a trigger around it.
Object& addTarget(World& world) {
    auto glow = Material::create("challengetarget", Vec4(1.0f, 0.85f, 0.1f, 0.55f));
    glow->blend = Blend::Alpha;
    Object& target = place(world, "wheeliechallenge", nullptr, Vec3(kChallengeStartAt, 0, 0));
    // The post stands 2.5 to the side: with its radius of 0.35 it reaches 2.85, just inside the
    // road's half width of 3.
    shape(world, "targetpost", primitives::cylinder(0.35f, kTargetHeight, 16), glow, &target.transform(),
          Vec3(0, kTargetHeight / 2, 2.5f))
        .getComponent<MeshRenderer>()
        ->castShadows = false;
    shape(world, "targetband", primitives::box(Vec3(1.0f, 0.02f, kRoadWidth)), glow, &target.transform(),
          Vec3(0, 0.01f, 0))
        .getComponent<MeshRenderer>()
        ->castShadows = false;
    auto& trigger = target.addComponent<BoxCollider>();
    trigger.size = Vec3(2.0f, kTargetHeight, kRoadWidth);
    // Raised by half its height, so the box stands on the road from 0 to 4 instead of sinking
    // halfway into it.
    trigger.center = Vec3(0, kTargetHeight / 2, 0);
    trigger.isTrigger = true;
    return target;
}

/// The pointer: an arrow in front of the camera, hidden until the challenge starts.
void addPointer(World& world) {
    Transform& camera = world.require(n::kMainCamera).transform();
    auto paint = Material::create("challengearrow", Vec4(1.0f, 0.85f, 0.1f, 1));
    Object& arrow = place(world, std::string(n::kChallengeArrow), &camera, Vec3(2.0f, 0.3f, 6.0f));
    shape(world, "arrowshaft", primitives::box(Vec3(0.12f, 0.12f, 0.9f)), paint, &arrow.transform(), Vec3(0));
    // Turned 45 degrees about y, so a corner of the box points forward as the tip.
    shape(world, "arrowhead", primitives::box(Vec3(0.36f, 0.12f, 0.3f)), paint, &arrow.transform(),
          Vec3(0, 0, 0.5f), Vec3(0, 45, 0));
    arrow.setActive(false);
}

/// A daily-event variant: jumps and lava strips along the course.
struct Variant {
    std::vector<float> jumps;
    std::vector<float> lava;
};

// The row number is the variant number. A missing row would leave an empty course; an extra one
// does not compile.
const Variant kVariants[dailyevent::kVariants] = {
    {{120.0f, 330.0f, 560.0f}, {}},
    {{200.0f}, {90.0f, 420.0f}},
    {{150.0f, 260.0f, 370.0f, 480.0f}, {600.0f}},
    {{}, {70.0f, 180.0f, 290.0f, 400.0f}},
};

constexpr float kEventJumpLength = 12.0f;
constexpr float kEventJumpSlope = 10.0f;
constexpr float kEventLavaLength = 8.0f;

} // namespace

void addWheelieChallenge(World& world) {
    Object& target = addTarget(world);
    place(world, std::string(n::kChallengePoint1), nullptr, Vec3(kChallengePoint1At, 0, 0));
    addPointer(world);
    auto& challenge = target.addComponent<wheeliechallenge>();
    // Names run on from the first point, hence i + 2: points[0] is "challengepoint2" at x 380. The
    // component may hold no more points than kChallengePointsAt has entries.
    for (size_t i = 0; i < challenge.points.size(); ++i)
        challenge.points[i] = place(world, "challengepoint" + std::to_string(i + 2), nullptr,
                                    Vec3(kChallengePointsAt[i], 0, 0));
}

void addTimedChallenge(World& world) {
    world.create("timechallenge").addComponent<timechallengetimer>();
}

void addDailyEvent(World& world) {
    Object& event = world.create("dailyevent");
    for (int v = 0; v < dailyevent::kVariants; ++v) {
        Object& variant = place(world, "variant" + std::to_string(v), &event.transform(), Vec3(0));
        for (float x : kVariants[v].jumps)
            addRamp(world, &variant.transform(), x, kEventJumpLength, kEventJumpSlope);
        for (float x : kVariants[v].lava)
            addStrip(world, &variant.transform(), "lava", "lava", x, kEventLavaLength, kLavaColour);
    }
    event.addComponent<dailyevent>();
}

} // namespace ks::content
