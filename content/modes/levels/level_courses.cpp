/*
 * Turns a mode number into a row of lava strips or ramps. Subtracting the base gives the level,
 * grow interpolates a layout between the first and last values of a Growth, and the add functions
 * place the pieces under one root object.
 */
#include "content/modes/levels/level_courses.h"

#include <algorithm>

#include "content/common/shape.h"
#include "content/ride/ride_course_features.h"

namespace ks::content {

namespace {

/// Where a level's first piece lies, and how far its pieces may reach (short of the course's own ramp).
constexpr float kLevelFrom = 80.0f;
constexpr float kLevelTo = 1200.0f;

struct Growth {
    int firstCount, lastCount;
    float firstLength, lastLength;
    float firstSlope, lastSlope;
};

constexpr Growth kLava{2, 24, 5.0f, 22.0f, 0.0f, 0.0f};
constexpr Growth kDrift{2, 14, 10.0f, 16.0f, 6.0f, 16.0f};

LevelLayout grow(const Growth& g, int level, int lastLevel) {
    // Levels outside 0 to lastLevel are clamped, so they take the layout of the nearest end.
    float t = static_cast<float>(std::clamp(level, 0, lastLevel)) / static_cast<float>(lastLevel);
    LevelLayout l;
    // The cast truncates, so the added half rounds to the nearest whole piece.
    l.count = g.firstCount + static_cast<int>(t * static_cast<float>(g.lastCount - g.firstCount) + 0.5f);
    l.length = g.firstLength + t * (g.lastLength - g.firstLength);
    l.slope = g.firstSlope + t * (g.lastSlope - g.firstSlope);
    // Measured from start to start: 2 pieces lie 560 apart, at 80 and 640, so the last one starts
    // a full spacing short of kLevelTo.
    l.spacing = (kLevelTo - kLevelFrom) / static_cast<float>(l.count);
    return l;
}

Transform& levelRoot(World& world, const char* name) {
    return place(world, name, nullptr, Vec3(0)).transform();
}

} // namespace

LevelLayout lavaLayout(int level) {
    return grow(kLava, level, kLastLavaLevel);
}

LevelLayout driftLayout(int level) {
    return grow(kDrift, level, kLastDriftLevel);
}

void addLavaLevel(World& world, int maa) {
    LevelLayout l = lavaLayout(maa - kLavaBase);
    Transform& root = levelRoot(world, "lavalevel");
    for (int i = 0; i < l.count; ++i)
        addStrip(world, &root, "lava", "lava", kLevelFrom + static_cast<float>(i) * l.spacing, l.length,
                 kLavaColour);
}

void addDriftLevel(World& world, int maa) {
    LevelLayout l = driftLayout(maa - kDriftBase);
    Transform& root = levelRoot(world, "driftlevel");
    for (int i = 0; i < l.count; ++i)
        addRamp(world, &root, kLevelFrom + static_cast<float>(i) * l.spacing, l.length, l.slope);
}

} // namespace ks::content
