#pragma once
// The ride's sound objects: the sound board "sound1" and its tail-light twin "sound3", the turbo
// whistle "sound4", the fire sound "sound5" and "LowCrashSound".
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace ks::content {

/// The clips of the ride's sound objects, made once per run on the first ride.
struct RideClips {
    /// Indexed like boardClips().
    std::vector<ClipPtr> board;
    ClipPtr burnout;
    ClipPtr turbo;
    ClipPtr fire;
    ClipPtr crash;

    static std::shared_ptr<const RideClips> make();
};

void buildRideSounds(World& world, const RideClips& clips);

} // namespace ks::content
