#pragma once
// The ride world's tables: the endless road's segments and where free ride places it, the traffic
// cars' silhouettes and colours, what stands on the road, and the six scenery variants.
#include <array>
#include <span>

#include "content/data/colours.h"

namespace ks::content {

/// Where free ride places the endless road: its root at this world point, turned 90 degrees about y.
inline constexpr Vec3 kRoadAt{-560.0f, -32.7f, 136.0f};
inline constexpr float kRoadTurn = 90.0f;

/// A world point of the placed road as a local point under the template's root.
constexpr Vec3 roadLocal(Vec3 w) {
    return {kRoadAt.z - w.z, w.y - kRoadAt.y, w.x - kRoadAt.x};
}
/// A world heading (degrees about y) as local Euler angles under the root.
constexpr Vec3 roadHeading(float degrees) {
    return {0.0f, degrees - kRoadTurn, 0.0f};
}

/// The segments lie end to end along world x and span the loop a marker moves its segment by.
inline constexpr int kSegmentCount = 11;
inline constexpr float kSegmentLength = 109.0f;
static_assert(kSegmentCount * kSegmentLength == 1199.0f, "the segments span the endless loop");
/// World x where the first segment starts: behind the spawn, so the bike starts on the road.
inline constexpr float kRoadStart = -300.0f;
/// The two lanes: the bike's along z = 0, the traffic's beyond it; the road's top just under the
/// course street, which draws over it where both lie.
inline constexpr float kRoadNear = -3.0f;
inline constexpr float kRoadFar = 9.0f;
inline constexpr float kRoadTop = -0.01f;
inline constexpr float kTrafficLane = 5.0f;

/// A traffic car's look: body and cabin boxes (length along its travel, height, width), colour.
struct CarLook {
    const char* name;
    Vec3 body;
    Vec3 cabin;
    /// The cabin's centre along the travel axis from the body's centre.
    float cabinShift;
    Vec4 colour;
};

inline constexpr std::array<CarLook, 5> kCarLooks{{
    {"sedan", {4.4f, 0.8f, 1.8f}, {2.2f, 0.6f, 1.6f}, -0.2f, rgb(0.7f, 0.1f, 0.1f)},
    {"hatch", {3.6f, 0.8f, 1.7f}, {2.0f, 0.65f, 1.55f}, -0.5f, rgb(0.15f, 0.35f, 0.75f)},
    {"van", {4.8f, 1.2f, 1.9f}, {3.4f, 0.8f, 1.8f}, -0.6f, rgb(0.9f, 0.9f, 0.85f)},
    {"truck", {6.5f, 1.4f, 2.3f}, {1.8f, 1.0f, 2.2f}, 2.2f, rgb(0.95f, 0.6f, 0.1f)},
    {"police", {4.6f, 0.8f, 1.8f}, {2.3f, 0.6f, 1.6f}, -0.2f, rgb(0.08f, 0.1f, 0.3f)},
}};
inline constexpr int kPoliceLook = 4;

/// The traffic kinds the road holds, by their components.
enum class TrafficKind { Slider, Recycled, Animated, Pushing, Variants };

/// One car of the road: its kind, look, world point and heading (degrees about y).
struct TrafficPlace {
    TrafficKind kind;
    int look;
    Vec3 at;
    float heading;
};

/// Oncoming sliders in the traffic lane, a car put back ahead of the bike, a car driven by its clip on
/// the far verge, a car pushing itself along and a parked car of three looks.
inline constexpr std::array<TrafficPlace, 7> kTraffic{{
    {TrafficKind::Slider, 0, {180.0f, 0.45f, kTrafficLane}, 180.0f},
    {TrafficKind::Slider, 2, {420.0f, 0.65f, kTrafficLane}, 180.0f},
    {TrafficKind::Slider, 3, {700.0f, 0.75f, kTrafficLane}, 180.0f},
    {TrafficKind::Recycled, 1, {120.0f, 0.6f, kTrafficLane + 2.0f}, -90.0f},
    {TrafficKind::Animated, 0, {60.0f, 0.45f, 14.0f}, 90.0f},
    {TrafficKind::Pushing, 2, {260.0f, 0.8f, kTrafficLane + 2.0f}, -90.0f},
    {TrafficKind::Variants, 0, {330.0f, 0.45f, 12.0f}, 0.0f},
}};

/// How far the animated car drives along x in one pass of its clip, and how long a pass takes.
inline constexpr float kAnimatedRun = 300.0f;
inline constexpr float kAnimatedSeconds = 24.0f;

/// The group spawners beside the road: their trigger's world x, and where their group appears.
inline constexpr float kCarGroupTrigger = 520.0f;
inline constexpr Vec3 kCarPlace{640.0f, 0.5f, kTrafficLane};
inline constexpr float kPigGroupTrigger = 980.0f;
inline constexpr Vec3 kPigPlace{1060.0f, 0.4f, 11.0f};

/// The police: the road network its nav mesh is built from (a stretch of the road and the side road
/// up to the car's home), and the simple police's post.
inline constexpr float kPoliceRoadFrom = 500.0f;
inline constexpr float kPoliceRoadTo = 1500.0f;
inline constexpr Vec3 kPoliceHome{873.0f, 2.0f, 99.0f};
inline constexpr float kSideRoadWidth = 8.0f;
inline constexpr Vec3 kFootPolicePost{1900.0f, 1.0f, 16.0f};

/// The wind turbine and the switch that lights its two lamps.
inline constexpr Vec3 kTurbineAt{250.0f, 0.0f, 45.0f};
inline constexpr float kTurbineSwitch = 240.0f;

/// The gantry over the start of the ride: its post beyond the far verge, its beam reaching back over the
/// bike's lane at this height.
inline constexpr float kGantryPostZ = 11.0f;
inline constexpr float kGantryReach = -1.5f;
inline constexpr float kGantryBeamHeight = 6.0f;

/// Who stands in the bike's lane beyond the course's lava, to be knocked over: the standing figure's
/// size and colour, its ragdoll template and the sound board's cry for it ("" none).
struct KnockOverPlace {
    const char* name;
    const char* ragdoll;
    const char* cry;
    float x;
    Vec3 size;
    Vec4 colour;
};
inline constexpr std::array<KnockOverPlace, 4> kKnockOvers{{
    {"walker", "kavelijarigid", "", 1450.0f, {0.45f, 1.75f, 0.3f}, rgb(0.3f, 0.35f, 0.6f)},
    {"cat", "kissarigid", "soitakissa", 1600.0f, {0.15f, 0.25f, 0.45f}, rgb(0.3f, 0.25f, 0.2f)},
    {"cyclist", "polkijarigid", "", 1750.0f, {0.3f, 1.7f, 1.4f}, rgb(0.2f, 0.55f, 0.3f)},
    {"pig", "possurigid", "soitapossu", 2050.0f, {0.45f, 0.5f, 1.0f}, rgb(0.95f, 0.65f, 0.65f)},
}};

/// One piece of a scenery variant: a box, ball or post at an offset from the segment's start.
enum class PieceShape { Box, Ball, Post };
struct ScenerySpot {
    PieceShape shape;
    Vec3 size;
    Vec3 offset;
    Vec4 colour;
};

/// The six variants a segment may show on its far verge: trees, houses, a barn, rocks, lamps, a sign.
inline constexpr ScenerySpot kTrees[] = {
    {PieceShape::Post, {0.3f, 3.0f, 0.3f}, {20.0f, 1.5f, 22.0f}, rgb(0.4f, 0.25f, 0.1f)},
    {PieceShape::Ball, {2.2f, 2.2f, 2.2f}, {20.0f, 4.0f, 22.0f}, rgb(0.15f, 0.45f, 0.15f)},
    {PieceShape::Post, {0.3f, 3.0f, 0.3f}, {70.0f, 1.5f, 26.0f}, rgb(0.4f, 0.25f, 0.1f)},
    {PieceShape::Ball, {2.6f, 2.6f, 2.6f}, {70.0f, 4.2f, 26.0f}, rgb(0.2f, 0.5f, 0.18f)},
};
inline constexpr ScenerySpot kHouses[] = {
    {PieceShape::Box, {10.0f, 6.0f, 8.0f}, {30.0f, 3.0f, 28.0f}, rgb(0.85f, 0.8f, 0.7f)},
    {PieceShape::Box, {10.5f, 1.0f, 8.5f}, {30.0f, 6.5f, 28.0f}, rgb(0.6f, 0.2f, 0.15f)},
    {PieceShape::Box, {8.0f, 5.0f, 7.0f}, {80.0f, 2.5f, 30.0f}, rgb(0.7f, 0.75f, 0.8f)},
};
inline constexpr ScenerySpot kBarn[] = {
    {PieceShape::Box, {16.0f, 8.0f, 10.0f}, {50.0f, 4.0f, 32.0f}, rgb(0.6f, 0.12f, 0.1f)},
    {PieceShape::Box, {40.0f, 1.0f, 0.2f}, {50.0f, 0.5f, 16.0f}, rgb(0.8f, 0.75f, 0.6f)},
};
inline constexpr ScenerySpot kRocks[] = {
    {PieceShape::Ball, {3.0f, 2.0f, 3.0f}, {15.0f, 0.8f, 20.0f}, rgb(0.5f, 0.5f, 0.48f)},
    {PieceShape::Ball, {4.5f, 3.0f, 4.0f}, {60.0f, 1.2f, 24.0f}, rgb(0.45f, 0.44f, 0.42f)},
    {PieceShape::Ball, {2.0f, 1.5f, 2.0f}, {95.0f, 0.6f, 19.0f}, rgb(0.55f, 0.53f, 0.5f)},
};
inline constexpr ScenerySpot kLamps[] = {
    {PieceShape::Post, {0.2f, 7.0f, 0.2f}, {10.0f, 3.5f, 11.0f}, rgb(0.3f, 0.3f, 0.32f)},
    {PieceShape::Ball, {0.6f, 0.6f, 0.6f}, {10.0f, 7.2f, 11.0f}, rgb(1.0f, 0.95f, 0.7f)},
    {PieceShape::Post, {0.2f, 7.0f, 0.2f}, {64.0f, 3.5f, 11.0f}, rgb(0.3f, 0.3f, 0.32f)},
    {PieceShape::Ball, {0.6f, 0.6f, 0.6f}, {64.0f, 7.2f, 11.0f}, rgb(1.0f, 0.95f, 0.7f)},
};
inline constexpr ScenerySpot kSign[] = {
    {PieceShape::Post, {0.3f, 5.0f, 0.3f}, {40.0f, 2.5f, 18.0f}, rgb(0.3f, 0.3f, 0.3f)},
    {PieceShape::Box, {9.0f, 3.5f, 0.3f}, {40.0f, 6.0f, 18.0f}, rgb(0.95f, 0.85f, 0.2f)},
};
inline constexpr std::array<std::span<const ScenerySpot>, 6> kSceneryVariants{kTrees, kHouses, kBarn,
                                                                              kRocks, kLamps,  kSign};

/// The town of the daily event and the free track, beside the course's start (world points).
inline constexpr ScenerySpot kTown[] = {
    {PieceShape::Box, {12.0f, 9.0f, 10.0f}, {-40.0f, 4.5f, 30.0f}, rgb(0.8f, 0.72f, 0.6f)},
    {PieceShape::Box, {9.0f, 14.0f, 9.0f}, {-20.0f, 7.0f, 34.0f}, rgb(0.65f, 0.68f, 0.75f)},
    {PieceShape::Box, {14.0f, 7.0f, 10.0f}, {5.0f, 3.5f, 31.0f}, rgb(0.85f, 0.5f, 0.35f)},
    {PieceShape::Box, {10.0f, 18.0f, 10.0f}, {28.0f, 9.0f, 36.0f}, rgb(0.55f, 0.6f, 0.62f)},
    {PieceShape::Box, {12.0f, 8.0f, 9.0f}, {50.0f, 4.0f, 30.0f}, rgb(0.9f, 0.85f, 0.75f)},
    {PieceShape::Post, {0.4f, 12.0f, 0.4f}, {15.0f, 6.0f, 26.0f}, rgb(0.8f, 0.8f, 0.8f)},
};

} // namespace ks::content
