#pragma once
// AudioDevice: the narrow interface between the audio system and whatever makes the sound. The
// system hands it every sounding voice once a frame; the device only mixes. Game code never sees it.
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"

namespace ks {

/// Identity of one voice across frames; restarting a clip makes a new voice.
using VoiceId = std::uint64_t;

/// How one voice should sound this frame.
struct VoiceParams {
    /// Final linear gain, 0..1, the listener's volume included.
    float gain = 1.0f;
    /// Playback speed, above 0 (a voice at pitch 0 is sent as held).
    float pitch = 1.0f;
    /// Whether the clip starts again at its end.
    bool loop = false;
    /// Keeps its place and makes no sound (a paused source, the paused listener, pitch 0).
    bool held = false;
    /// False: heard as it is, the side-on game's usual; true: placed at `position`.
    bool spatial = false;
    /// World position of a spatial voice, metres.
    Vec3 position{0.0f};
    /// Distance within which a spatial voice is heard at full gain, and beyond which it fades no more,
    /// metres.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
};

/// A mixer of voices. Implementations: the OpenAL Soft device and the silent device beside it.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    /// The device's name for the log ("silent" when nothing is heard).
    virtual std::string name() const = 0;
    /// Starts a voice playing `clip` from `offset` seconds into it. A device with every voice busy
    /// may leave it unheard.
    virtual void start(VoiceId id, const ClipPtr& clip, float offset, const VoiceParams& params) = 0;
    /// Changes how a started voice sounds.
    virtual void update(VoiceId id, const VoiceParams& params) = 0;
    /// Silences a voice and forgets it (an unknown id is ignored).
    virtual void stop(VoiceId id) = 0;
    /// Where the listener stands and how it is turned (spatial voices are heard relative to it).
    virtual void setListener(Vec3 position, Quat rotation) = 0;
    /// Voices the device is sounding now.
    virtual int voiceCount() const = 0;
    /// Whether anyone hears it: a device heard by no one is told only which voices start and stop.
    virtual bool heard() const { return true; }
};

} // namespace ks
