/*
 * Keeps a source's playback state as a list of voices, which update() moves forward and clears of
 * ended clips. The main voice, when there is one, sits at the front, and one-shots follow in the
 * order they started; mainVoice() and makeRoomForOneShot() both depend on that order. No device is
 * called here: a voice's id tells a restart or a jump apart from a voice that simply goes on.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ks {

void AudioSource::describe(Describe<AudioSource>& d) {
    d.name("AudioSource")
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("loop", &AudioSource::loop_)
        .field("playOnAwake", &AudioSource::playOnAwake_)
        .field("spatial", &AudioSource::spatial_)
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop)
        .method("pause", &AudioSource::pause)
        .method("unPause", &AudioSource::unPause);
}

namespace {

// Fields written by name skip the setters, so readers clamp again (quietly).
float clampVolume(float v) {
    // NaN and both infinities read as full volume.
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f;
}
float clampPitch(float p) {
    // Only NaN falls back to normal speed; an infinite pitch clamps to kMaxPitch or 0.
    return std::isnan(p) ? 1.0f : std::clamp(p, 0.0f, AudioSource::kMaxPitch);
}

} // namespace

float AudioSource::volume() const {
    return clampVolume(volume_);
}

void AudioSource::setVolume(float volume) {
    // Must come before the clamp, which would let NaN through.
    if (std::isnan(volume)) {
        log::warn("audio source '{}': volume is not a number; it stays {}", name(), volume_);
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::pitch() const {
    return clampPitch(pitch_);
}

void AudioSource::setPitch(float pitch) {
    if (std::isnan(pitch)) {
        log::warn("audio source '{}': pitch is not a number; it stays {}", name(), pitch_);
        return;
    }
    if (pitch < 0.0f)
        log::warn("audio source '{}': pitch {} is negative; it counts as 0 (held)", name(), pitch);
    pitch_ = std::clamp(pitch, 0.0f, kMaxPitch);
}

void AudioSource::setSpatial(bool on, float minDistance, float maxDistance) {
    spatial_ = on;
    // The comparisons are negated so that NaN fails them as well. One bad distance replaces both:
    // 10..5 becomes 1..500, while the spatial switch still takes effect.
    if (!(minDistance > 0.0f) || !(maxDistance >= minDistance)) {
        log::warn("audio source '{}': distances {}..{} m are not usable; 1..500 m are used", name(),
                  minDistance, maxDistance);
        minDistance = 1.0f;
        maxDistance = 500.0f;
    }
    minDistance_ = minDistance;
    maxDistance_ = maxDistance;
}

void AudioSource::play() {
    if (!canPlay(clip_, "play"))
        return;
    // Removes just the old main voice, then puts the new one at the front, where mainVoice() looks
    // for it.
    std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
    voices_.insert(voices_.begin(), newVoice(clip_, false, 1.0f));
    paused_ = false;
}

void AudioSource::stop() {
    voices_.clear();
    paused_ = false;
}

void AudioSource::pause() {
    paused_ = true;
}

void AudioSource::unPause() {
    paused_ = false;
}

void AudioSource::playOneShot(ClipPtr clip, float volumeScale) {
    if (!canPlay(clip, "playOneShot"))
        return;
    if (!std::isfinite(volumeScale) || volumeScale < 0.0f) {
        log::warn("audio source '{}': one-shot volume {} is not usable; 1 is used", name(), volumeScale);
        volumeScale = 1.0f;
    }
    // Runs after the clip has been accepted, so a refused call does not cost a sounding one-shot
    // its place.
    makeRoomForOneShot();
    // A scale above 1 is cut to 1, so a one-shot cannot be louder than the source's own volume.
    voices_.push_back(newVoice(std::move(clip), true, std::min(volumeScale, 1.0f)));
}

float AudioSource::time() const {
    const Voice* v = mainVoice();
    return v ? v->position : 0.0f;
}

void AudioSource::setTime(float seconds) {
    Voice* v = mainVoice();
    if (!v)
        return;
    if (!std::isfinite(seconds)) {
        log::warn("audio source '{}': time {} is not a number; the clip stays where it is", name(), seconds);
        return;
    }
    // A clip that does not loop and is moved to its very end is removed by the next advance().
    v->position = std::clamp(seconds, 0.0f, v->clip->length());
    // A jump is a new voice to the device, which then starts it at the new place.
    v->id = newVoice(v->clip, false, 1.0f).id;
}

void AudioSource::update() {
    if (paused_ || listenerPaused())
        return;
    advance(world().unscaledDeltaTime() * pitch());
}

void AudioSource::onEnable() {
    // The clip is checked first so that a source without one stays quiet in the log instead of
    // drawing play()'s warning.
    if (playOnAwake_ && clip_)
        play();
}

void AudioSource::onDisable() {
    stop();
}

Voice* AudioSource::mainVoice() {
    // A one-shot at the front means that the main clip is not sounding.
    return !voices_.empty() && !voices_.front().oneShot ? &voices_.front() : nullptr;
}

const Voice* AudioSource::mainVoice() const {
    return !voices_.empty() && !voices_.front().oneShot ? &voices_.front() : nullptr;
}

// Guards both ways of starting a voice. Refusing empty clips also keeps zero lengths out of
// advance(), where fmod by 0 would give NaN.
bool AudioSource::canPlay(const ClipPtr& clip, const char* what) const {
    if (!clip || clip->empty()) {
        log::warn("audio source '{}': {} without a clip to play ({}); nothing plays", name(), what,
                  clip ? "clip '" + clip->name() + "' is empty" : std::string("no clip set"));
        return false;
    }
    if (!isActiveAndEnabled()) {
        log::warn("audio source '{}': {} on a disabled source or inactive object; nothing plays", name(),
                  what);
        return false;
    }
    return true;
}

Voice AudioSource::newVoice(ClipPtr clip, bool oneShot, float volumeScale) {
    Voice v;
    v.clip = std::move(clip);
    // The source's sequence() fills the upper half and its own counter the lower, so the first
    // voice of a source with sequence 3 gets (3 << 32) | 1. The counter is not reset by stop(), so
    // a restarted clip does not take up its former id.
    v.id = (static_cast<VoiceId>(sequence()) << 32) | ++nextVoice_;
    v.volumeScale = volumeScale;
    v.oneShot = oneShot;
    v.startFrame = world().frameCount();
    return v;
}

void AudioSource::makeRoomForOneShot() {
    int oneShots = static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; }));
    if (oneShots < kMaxOneShots)
        return;
    // One-shots are appended, so the first one found is the oldest; the main voice is neither
    // counted nor removed.
    auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.oneShot; });
    log::debug("audio source '{}': {} one-shots sound already; '{}' gives way", name(), oneShots,
               oldest->clip->name());
    voices_.erase(oldest);
}

bool AudioSource::listenerPaused() const {
    const AudioSystem* audio = world().system<AudioSystem>();
    return audio && audio->paused();
}

void AudioSource::advance(float seconds) {
    int frame = world().frameCount();
    for (Voice& v : voices_) {
        // A voice started this frame keeps its starting position, whether play() ran before or
        // after this update.
        if (v.startFrame == frame)
            continue;
        v.position += seconds;
        float length = v.clip->length();
        // The overshoot is kept so that a loop does not drift: in a 2 s clip, 1.9 s plus a 0.3 s
        // step gives 0.2 s. fmod also copes with a step longer than the clip.
        if (!v.oneShot && loop_ && v.position >= length)
            v.position = std::fmod(v.position, length);
    }
    // Looping is read afresh each time, so switching it off lets the current pass play to its end
    // before the voice goes.
    std::erase_if(voices_,
                  [&](const Voice& v) { return v.position >= v.clip->length() && (v.oneShot || !loop_); });
}

} // namespace ks
