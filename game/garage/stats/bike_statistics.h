#pragma once
// The five bike statistics as numbers: the part stage (base values plus what each fitted variant adds)
// and the tuning stage (camshaft, wheels and air), in single precision operation by operation.
#include "game/common/part_slots.h"

namespace ks {

/// Speed, acceleration, wheelie, grip and durability, in that order.
struct BikeStatistics {
    int speed = 0;
    int acc = 0;
    int wheelie = 0;
    int grip = 0;
    int durability = 0;
    bool operator==(const BikeStatistics&) const = default;
};

/// The four tuning values; nitro enters no statistic.
struct TuningValues {
    float nitro = 1.0f;
    float camshaft = 1.0f;
    float wheel = 1.0f;
    float air = 1.0f;
};

/// The part stage: every variant step above stock adds its slot's weights to the base values.
BikeStatistics partStage(const BikeStatistics& base, const SlotVariants& variants);

/// The tuning stage of the statistics computation; `camshaftSpeedFactor` is 0.2 (0.3 in the older
/// computation).
BikeStatistics tuningStage(const BikeStatistics& stage, const TuningValues& tuning,
                           float camshaftSpeedFactor);

/// The older six-level part stage: rim, exhaust (motor), brake (chassis), suspension, turbo, nitro.
struct LegacyLevels {
    int rim = 1;
    int motor = 1;
    int chassis = 1;
    int suspension = 1;
    int turbo = 1;
    int nitro = 1;
};
BikeStatistics legacyStage(const BikeStatistics& base, const LegacyLevels& levels);

} // namespace ks
