#pragma once
// The garage's graphics button: shows and switches the graphics level, and applies it to the two
// lights and the reflections 0.2 s after the scene starts and after every switch.
#include "engine/core/world.h"

namespace ks {

class garageshadow : public Component {
public:
    KS_COMPONENT(garageshadow)

    static constexpr float kApplyDelay = 0.2f;

    /// The level last read or switched to; 0 until the first apply.
    int shadowison = 0;

    void start() override;
    /// The deferred apply of the saved level.
    void findparts();
    /// The button: Low from High, High from Low (the text at once, the lights after the delay).
    void change();

private:
    Routine apply();
};

} // namespace ks
