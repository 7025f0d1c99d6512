/*
 * Turns a bike's base values into its final statistics in two steps: a part stage in whole
 * numbers, then a tuning stage in single precision that rounds back to int. partStage and
 * legacyStage are alternative first steps, and either result can go into tuningStage. No state is
 * kept here; callers pass everything in.
 */
#include "game/garage/stats/bike_statistics.h"

#include "engine/core/world.h"
#include "game/common/rounding.h"

namespace ks {

// Every variant step above stock adds its slot's weights.
BikeStatistics partStage(const BikeStatistics& base, const SlotVariants& v) {
    BikeStatistics s = base;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // Variant 1 is stock and gives 0 steps, so it adds nothing; variant 3 adds its slot's
        // weights twice.
        int steps = variantIn(v, slot) - 1;
        const SlotWeight& w = slotWeight(slot);
        s.speed += steps * w.speed;
        s.acc += steps * w.acc;
        s.wheelie += steps * w.wheelie;
        s.grip += steps * w.grip;
        s.durability += steps * w.durability;
    }
    return s;
}

// Each line is one single-precision operation, in the order the formula's parentheses give.
BikeStatistics tuningStage(const BikeStatistics& stage, const TuningValues& t, float camshaftSpeedFactor) {
    BikeStatistics s;
    // Neutral tuning is not neutral for speed: camshaft 1 with factor 0.2 gives 1.2, air 1 gives
    // 1.1, so 100 becomes 132.
    float k = t.camshaft * camshaftSpeedFactor;
    k = k + 1.0f;
    float x = static_cast<float>(stage.speed) * k;
    x = t.wheel * x;
    float y = t.air * 0.1f;
    y = y + 1.0f;
    x = x * y;
    s.speed = R(x);

    float accFactor = t.wheel > 1.0f ? 1.0f / (t.wheel * 1.4f) : 1.0f / t.wheel;
    s.acc = R(accFactor * static_cast<float>(stage.acc));

    float wheelieFactor = t.camshaft > 1.0f ? t.camshaft * 1.2f : t.camshaft;
    s.wheelie = R(wheelieFactor * static_cast<float>(stage.wheelie));

    float duraFactor = t.camshaft > 1.0f ? 1.0f / (t.camshaft * 1.5f) : 1.0f / t.camshaft;
    s.durability = R(static_cast<float>(stage.durability) * duraFactor);

    // The air value divides grip twice, with a rounding in between.
    float g = static_cast<float>(stage.grip) * (1.0f / t.camshaft);
    g = g * (1.0f / t.air);
    // With camshaft 1 and air 1.25, a grip of 100 becomes 80 here and 64 after the second
    // division.
    int once = R(g);
    s.grip = R(static_cast<float>(once) * (1.0f / t.air));
    return s;
}

BikeStatistics legacyStage(const BikeStatistics& base, const LegacyLevels& l) {
    BikeStatistics s;
    // The constants cancel the terms when every level is 1, so a stock bike keeps its base values.
    s.speed = base.speed + 5 * (l.turbo + l.motor) - 10;
    s.acc = base.acc + (l.motor - 1);
    s.wheelie = base.wheelie + 10 * l.motor - 10 * l.suspension + 20 * (l.turbo - l.chassis);
    s.grip = base.grip + 10 * (l.suspension - l.motor - l.chassis) - 20 * l.turbo +
             (l.rim == 5 ? 190 : 10 * l.rim + 20);
    s.durability = base.durability - 5 * (l.motor + l.turbo + l.nitro) + 15;
    return s;
}

} // namespace ks
