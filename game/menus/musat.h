#pragma once
// The background music: each start of its object plays the next of three clips in turn, the scene's
// own clip on the very first start of the game.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ks {

class musat : public Component {
public:
    KS_COMPONENT(musat)

    // Clips of the rotation, set in the scene.
    ClipPtr musa1;
    ClipPtr musa2;
    ClipPtr musa3;
    /// The clip number chosen at this start.
    int musanumero = 1;

    void start() override;

private:
    const ClipPtr& clipFor(int number) const;
};

} // namespace ks
