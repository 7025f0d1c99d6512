#pragma once
// The fire sound of the ride, on "sound5": one clip played over its own audio source.
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace ks {

class sound5 : public Component {
public:
    KS_COMPONENT(sound5)

    /// Set in the scene.
    ClipPtr fire;

    void soitafire();
};

} // namespace ks
