#pragma once
// The timed challenge: 20 s on the clock, fewer for the highest mode numbers; when the time is up the
// rider falls. It counts once per load of the ride.
#include "engine/core/component.h"

namespace ks {

class timechallengetimer : public Component {
public:
    KS_COMPONENT(timechallengetimer)

    int timer = 20;
    Handle<Object> timetext;

    void start() override;
    /// Every second: one second off the clock.
    void clock();

    /// The clock's length for mode number `maa`: 20, 16 from 416 on, 14 from 431 on.
    static int lengthFor(int maa);
};

} // namespace ks
