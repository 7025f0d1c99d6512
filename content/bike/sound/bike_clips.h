#pragma once
// The synthesised sounds of one bike model: engine notes, nitro, gear change, crash and tyres.
#include "content/data/bikes.h"
#include "engine/audio/audio_clip.h"

namespace ks::content {

struct BikeClips {
    ClipPtr idle;
    ClipPtr low;
    ClipPtr high;
    ClipPtr nitro;
    ClipPtr gear;
    ClipPtr crash;
    ClipPtr skid;
    ClipPtr roll;
    ClipPtr grassRoll;

    /// The clips of a model's voice.
    static BikeClips make(const BikeVoice& voice);
};

} // namespace ks::content
