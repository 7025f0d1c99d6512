#pragma once
// AudioSystem: the world system that owns the audio device. Once a frame, after the late hooks, it
// hands the device every voice of every live source; it also keeps the listener's volume and pause,
// which last for the whole run, across scene loads.
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/audio_device.h"
#include "engine/core/system.h"

namespace ks {

class AudioSource;
struct Voice;

class AudioSystem : public WorldSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioDevice> device);
    ~AudioSystem() override;

    /// Master volume of everything heard, 0..1 (clamped; NaN is logged and ignored).
    float volume() const { return volume_; }
    void setVolume(float volume);
    /// The player's loudness of the whole game, 0..1 (clamped), on top of the volume the game sets.
    float outputGain() const { return outputGain_; }
    void setOutputGain(float gain);
    /// While paused, every source holds its place.
    bool paused() const { return paused_; }
    void setPaused(bool on) { paused_ = on; }
    /// The device's name, for the log.
    std::string deviceName() const { return device_->name(); }
    /// Voices the device sounds now.
    int deviceVoices() const { return device_->voiceCount(); }

    void render(World& world) override;

private:
    void placeListener(World& world);
    void send(const AudioSource& source, const Voice& voice, bool heard);
    void stopUnseen();

    std::unique_ptr<AudioDevice> device_;
    float volume_ = 1.0f;
    float outputGain_ = 1.0f;
    bool paused_ = false;
    // Voices the device has started, with the pass that last saw them.
    std::unordered_map<VoiceId, unsigned> started_;
    unsigned pass_ = 0;
};

/// The audio system with the default sound device, or with the silent device when `silent` is set
/// or no device opens (a log line says which; never a failure). Install it once at start:
/// `world.addSystem(makeAudioSystem(headless));`.
std::unique_ptr<AudioSystem> makeAudioSystem(bool silent);

} // namespace ks
