#pragma once
// AudioSource: a component that plays clips at its object. It keeps its own voices (the main clip
// and one-shots on extra voices) and their play positions, so what the game reads back (is playing,
// time) is the same whether a sound card or the silent device is behind it.
//
// Timing: voices advance by the frame's real (unscaled) time times the pitch; the time scale does
// not slow or stop sound, so a game paused by time scale 0 keeps sounding unless it turns the
// volume down. Pausing the listener (AudioListener::setPaused) holds every source in place; a
// paused source, or one at pitch 0, holds too. A source that is disabled or whose object goes
// inactive stops.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/core/component.h"

namespace ks {

/// One sounding clip of a source: its main clip or a one-shot on an extra voice.
struct Voice {
    ClipPtr clip;
    /// Identity handed to the device; a restart gets a new one.
    VoiceId id = 0;
    /// Seconds into the clip.
    float position = 0.0f;
    /// The one-shot's own volume factor (1 for the main clip).
    float volumeScale = 1.0f;
    /// True for a voice started by playOneShot (never loops).
    bool oneShot = false;
    /// Frame in which it started; it advances from the next frame on.
    int startFrame = 0;
};

class AudioSource : public Component {
public:
    KS_COMPONENT(AudioSource)

    /// One-shots a source sounds at once; a further one replaces the oldest.
    static constexpr int kMaxOneShots = 8;
    /// Highest pitch; higher values are clamped.
    static constexpr float kMaxPitch = 3.0f;

    /// The clip play() plays; one-shots do not change it.
    const ClipPtr& clip() const { return clip_; }
    void setClip(ClipPtr clip) { clip_ = std::move(clip); }
    /// Loudness of every voice of the source, 0..1 (clamped; NaN is logged and ignored).
    float volume() const;
    void setVolume(float volume);
    /// Playback speed, 0..3: 2 is an octave up and ends in half the time, 0 holds (clamped; negative
    /// and NaN values are logged, a negative one counts as 0).
    float pitch() const;
    void setPitch(float pitch);
    /// Whether the main clip starts again at its end (one-shots never loop).
    bool loop() const { return loop_; }
    void setLoop(bool on) { loop_ = on; }
    /// Whether the main clip starts each time the source becomes enabled and active.
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool on) { playOnAwake_ = on; }
    /// False: heard as it is (2D, the usual for a side-on game); true: heard from the object's
    /// world position relative to the listener, full within `minDistance` metres.
    bool spatial() const { return spatial_; }
    void setSpatial(bool on, float minDistance = 1.0f, float maxDistance = 500.0f);
    float minDistance() const { return minDistance_; }
    float maxDistance() const { return maxDistance_; }

    /// Starts the main clip from its beginning (restarting it if it sounds) and resumes a pause.
    /// One-shots go on. Without a playable clip, or on a disabled source, it logs and does nothing.
    void play();
    /// Silences every voice, one-shots included, and clears a pause.
    void stop();
    /// Holds every voice in place; isPlaying() is false until unPause() or play().
    void pause();
    void unPause();
    /// Plays `clip` once on an extra voice at `volumeScale` times the source's volume, over whatever
    /// sounds; the main clip is not changed.
    void playOneShot(ClipPtr clip, float volumeScale = 1.0f);
    /// True while any voice sounds (main clip or one-shot) and the source is not paused. A clip that
    /// does not loop sounds for its length divided by the pitch.
    bool isPlaying() const { return !paused_ && !voices_.empty(); }
    /// True while pause() holds the source.
    bool paused() const { return paused_; }
    /// Seconds into the main clip (0 when it does not sound).
    float time() const;
    /// Moves the main clip to `seconds` (clamped to the clip); nothing when it does not sound.
    void setTime(float seconds);
    /// The sounding voices, main clip first when it sounds; valid until the next call that changes them.
    const std::vector<Voice>& voices() const { return voices_; }

    void update() override;
    void onEnable() override;
    void onDisable() override;

private:
    Voice* mainVoice();
    const Voice* mainVoice() const;
    bool canPlay(const ClipPtr& clip, const char* what) const;
    Voice newVoice(ClipPtr clip, bool oneShot, float volumeScale);
    void makeRoomForOneShot();
    bool listenerPaused() const;
    void advance(float seconds);

    ClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    bool spatial_ = false;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    bool paused_ = false;
    std::vector<Voice> voices_;
    std::uint32_t nextVoice_ = 0;
};

} // namespace ks
