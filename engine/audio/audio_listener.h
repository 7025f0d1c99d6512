#pragma once
// AudioListener: the ear of the scene, usually on the camera. Spatial sources are heard relative to
// its object; its volume and pause belong to the whole run and are kept by the audio system.
#include "engine/core/component.h"

namespace ks {

class AudioListener : public Component {
public:
    KS_COMPONENT(AudioListener)

    /// Master volume of everything heard, 0..1 (1 when the world has no audio system).
    static float volume(World& world);
    /// Sets the master volume (clamped; NaN is logged and ignored); it outlasts scene loads.
    static void setVolume(World& world, float volume);
    /// Whether every source is held in place.
    static bool paused(World& world);
    static void setPaused(World& world, bool on);
};

} // namespace ks
