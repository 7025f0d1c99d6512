/*
 * Plays voices on a bounded set of OpenAL sources created up front: start takes a source from
 * pool_, attaches the clip's buffer and records the pair in voices_; stop detaches the buffer and
 * gives the source back. Between calls a source is either in pool_ or in one voices_ entry, not
 * both. Voices of the same clip share one buffer, which stays in buffers_ until a later start
 * finds its clip unused. openOpenAlDevice has to load the function table before anything else here
 * runs, because the device reaches OpenAL through al().
 */
#include "engine/audio/openal_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/dynamic_library.h"
#include "engine/core/log.h"

namespace ks {

namespace {

// The OpenAL functions the device uses. OpenAL Soft is loaded when a sound device is first opened, not
// with the program: a headless run never loads it, nor the sound libraries it pulls in.
// clang-format off
#define KS_AL_FUNCTIONS(X) \
    X(alBufferData) \
    X(alDeleteBuffers) \
    X(alDeleteSources) \
    X(alDistanceModel) \
    X(alGenBuffers) \
    X(alGenSources) \
    X(alGetError) \
    X(alListenerfv) \
    X(alSourcePause) \
    X(alSourcePlay) \
    X(alSourceStop) \
    X(alSourcef) \
    X(alSourcefv) \
    X(alSourcei) \
    X(alcCloseDevice) \
    X(alcCreateContext) \
    X(alcDestroyContext) \
    X(alcGetCurrentContext) \
    X(alcGetString) \
    X(alcMakeContextCurrent) \
    X(alcOpenDevice)
// clang-format on

struct OpenAl {
// decltype only reads the function's type from the header, so the table creates no link-time
// reference to the library.
#define KS_AL_POINTER(f) decltype(&::f) f = nullptr;
    KS_AL_FUNCTIONS(KS_AL_POINTER)
#undef KS_AL_POINTER
};

/// OpenAL's functions once loaded: nullptr with `error` set when the library or one of them is missing.
const OpenAl* loadOpenAl(std::string& error) {
    auto bind = [](const DynamicLibrary& library, OpenAl& api, std::string& failure) {
// Expands to a chain of bind calls joined by &&, closed by the final true, so binding ends at the
// first function that fails.
#define KS_AL_BIND(f) library.bind(#f, api.f, failure)&&
        return KS_AL_FUNCTIONS(KS_AL_BIND) true;
#undef KS_AL_BIND
    };
    return loadApi<OpenAl>({"libopenal.so.1", "libopenal.so"}, "OpenAL", bind, error);
}

/// OpenAL, already loaded: a device exists only after it was.
const OpenAl& al() {
    std::string unused;
    // The pointer is not checked, so this may be called only after loadOpenAl has succeeded, as
    // openOpenAlDevice makes sure.
    return *loadOpenAl(unused);
}

} // namespace

namespace {

// OpenAL is right-handed; the engine is left-handed with the same x and y.
void toOpenAl(Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// Samples must lie in -1..1, as nothing is clamped here. The scale is the same on both sides of
// zero: 1.0 becomes 32767 and -1.0 becomes -32767.
std::vector<ALshort> toPcm16(const std::vector<float>& samples) {
    std::vector<ALshort> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = static_cast<ALshort>(std::lround(samples[i] * 32767.0f));
    return pcm;
}

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        bind();
        al().alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
        makePool();
    }

    ~OpenAlDevice() override {
        // The order matters: sources let go of their buffers and are deleted first, since OpenAL
        // refuses to delete a buffer still attached to a source. The context is then made
        // non-current before it is destroyed, and the device closes last.
        bind();
        for (auto& [id, voice] : voices_) {
            release(voice.source);
            pool_.push_back(voice.source);
        }
        voices_.clear();
        if (!pool_.empty())
            al().alDeleteSources(static_cast<ALsizei>(pool_.size()), pool_.data());
        for (auto& [clip, buffer] : buffers_)
            al().alDeleteBuffers(1, &buffer.id);
        al().alcMakeContextCurrent(nullptr);
        al().alcDestroyContext(context_);
        al().alcCloseDevice(device_);
    }

    std::string name() const override {
        const ALCchar* n = al().alcGetString(device_, ALC_DEVICE_SPECIFIER);
        return n ? n : "OpenAL";
    }

    void start(VoiceId id, const ClipPtr& clip, float offset, const VoiceParams& params) override {
        bind();
        if (!clip || clip->empty() || voices_.count(id))
            return;
        // The voice gets no entry in voices_, so later update and stop calls for its id do
        // nothing. AudioSystem already counts it as started and does not try again when a source
        // becomes free.
        if (pool_.empty()) {
            log::debug("audio: all {} voices sound; '{}' is not heard", kMaxDeviceVoices, clip->name());
            return;
        }
        ALuint buffer = bufferFor(clip);
        if (buffer == 0)
            return;
        ALuint source = pool_.back();
        pool_.pop_back();
        al().alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
        // Set before playing, the offset takes effect at the first alSourcePlay, even if the voice
        // starts held and plays only after a later update.
        al().alSourcef(source, AL_SEC_OFFSET, offset);
        // The entry begins as held because the source is not playing yet; update then knows that
        // it must call alSourcePlay once the hold ends.
        Playing& voice = voices_[id] = Playing{source, clip, true};
        apply(voice, params);
        if (!params.held) {
            al().alSourcePlay(source);
            voice.held = false;
        }
        check("starting a voice");
    }

    void update(VoiceId id, const VoiceParams& params) override {
        auto it = voices_.find(id);
        if (it == voices_.end())
            return;
        bind();
        apply(it->second, params);
        // Only a change of state reaches OpenAL: alSourcePlay on a source that already plays would
        // restart it from the beginning, and on a finished one-shot would sound it again.
        if (params.held != it->second.held) {
            if (params.held)
                al().alSourcePause(it->second.source);
            else
                al().alSourcePlay(it->second.source);
            it->second.held = params.held;
        }
        check("changing a voice");
    }

    void stop(VoiceId id) override {
        auto it = voices_.find(id);
        if (it == voices_.end())
            return;
        bind();
        release(it->second.source);
        pool_.push_back(it->second.source);
        voices_.erase(it);
        check("stopping a voice");
    }

    void setListener(Vec3 position, Quat rotation) override {
        bind();
        // OpenAL wants the forward vector followed by the up vector in one array. With no
        // rotation, forward (0, 0, 1) becomes (0, 0, -1), which is OpenAL's own default view
        // direction.
        ALfloat at[6];
        toOpenAl(rotation * Vec3(0, 0, 1), at);
        toOpenAl(rotation * Vec3(0, 1, 0), at + 3);
        ALfloat pos[3];
        toOpenAl(position, pos);
        al().alListenerfv(AL_POSITION, pos);
        al().alListenerfv(AL_ORIENTATION, at);
    }

    int voiceCount() const override { return static_cast<int>(voices_.size()); }

private:
    struct Playing {
        ALuint source;
        ClipPtr clip;
        bool held;
    };
    struct Buffer {
        ClipPtr clip; // kept so the address cannot be reused while the buffer exists
        ALuint id;
    };

    // OpenAL's current context is per process; a second device (tests) must not steal the calls.
    void bind() const {
        if (al().alcGetCurrentContext() != context_)
            al().alcMakeContextCurrent(context_);
    }

    void makePool() {
        pool_.resize(kMaxDeviceVoices);
        al().alGenSources(kMaxDeviceVoices, pool_.data());
        if (al().alGetError() != AL_NO_ERROR) {
            // Fewer sources than asked for: take them one by one until the device says no.
            pool_.clear();
            for (int i = 0; i < kMaxDeviceVoices; ++i) {
                ALuint s = 0;
                al().alGenSources(1, &s);
                if (al().alGetError() != AL_NO_ERROR)
                    break;
                pool_.push_back(s);
            }
            log::info("audio: the device gives {} voices", pool_.size());
        }
    }

    void apply(const Playing& voice, const VoiceParams& p) const {
        ALuint s = voice.source;
        al().alSourcef(s, AL_GAIN, p.gain);
        // OpenAL accepts only a pitch above zero, so other values are replaced by 1. AudioSystem
        // holds such a voice, so the substitute is not heard.
        al().alSourcef(s, AL_PITCH, p.pitch > 0.0f ? p.pitch : 1.0f);
        al().alSourcei(s, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
        // A source that is not spatial sits at the zero offset from the listener and moves along
        // with it, so distance and direction do not change its sound.
        al().alSourcei(s, AL_SOURCE_RELATIVE, p.spatial ? AL_FALSE : AL_TRUE);
        ALfloat pos[3] = {0.0f, 0.0f, 0.0f};
        if (p.spatial)
            toOpenAl(p.position, pos);
        al().alSourcefv(s, AL_POSITION, pos);
        // Under the clamped inverse model, with OpenAL's default rolloff of 1, gain is the minimum
        // distance over the actual distance: a minimum of 2 heard from 8 away gives 0.25. Nearer
        // than the minimum it stays at 1, and past the maximum it falls no further.
        al().alSourcef(s, AL_REFERENCE_DISTANCE, p.minDistance);
        al().alSourcef(s, AL_MAX_DISTANCE, p.maxDistance);
    }

    static void release(ALuint source) {
        // The stop has to come first, because OpenAL rejects a buffer change on a playing or
        // paused source.
        al().alSourceStop(source);
        al().alSourcei(source, AL_BUFFER, 0);
    }

    ALuint bufferFor(const ClipPtr& clip) {
        dropUnusedBuffers();
        auto it = buffers_.find(clip.get());
        if (it != buffers_.end())
            return it->second.id;
        ALuint id = 0;
        al().alGenBuffers(1, &id);
        std::vector<ALshort> pcm = toPcm16(clip->samples());
        al().alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                          static_cast<ALsizei>(pcm.size() * sizeof(ALshort)), clip->sampleRate());
        if (al().alGetError() != AL_NO_ERROR) {
            log::warn("audio: clip '{}' could not be handed to the device; it is not heard", clip->name());
            // The failed clip is not remembered, so the next voice that uses it tries the upload
            // again. The alGetError after the delete clears any error it raised, so that a later
            // check does not report it.
            al().alDeleteBuffers(1, &id);
            al().alGetError();
            return 0;
        }
        buffers_.emplace(clip.get(), Buffer{clip, id});
        return id;
    }

    // A buffer whose clip nobody else holds (no source, no voice) is freed.
    void dropUnusedBuffers() {
        std::erase_if(buffers_, [](auto& entry) {
            // The entry's own reference counts as one, and a sounding voice holds another through
            // Playing::clip, so a buffer in use is not deleted.
            if (entry.second.clip.use_count() > 1)
                return false;
            al().alDeleteBuffers(1, &entry.second.id);
            return true;
        });
    }

    void check(const char* what) {
        ALenum error = al().alGetError();
        // alGetError also clears the error, so it is read each time, but only the first one is
        // logged; a lasting fault would otherwise fill the log every frame.
        if (error != AL_NO_ERROR && !reported_) {
            log::warn("audio: OpenAL error {:#x} while {}; sound may be missing", error, what);
            reported_ = true;
        }
    }

    ALCdevice* device_;
    ALCcontext* context_;
    std::vector<ALuint> pool_;
    std::unordered_map<VoiceId, Playing> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    bool reported_ = false;
};

} // namespace

std::unique_ptr<AudioDevice> openOpenAlDevice(std::string& why) {
    if (!loadOpenAl(why))
        return nullptr;
    ALCdevice* device = al().alcOpenDevice(nullptr);
    if (!device) {
        why = "no sound device opens";
        return nullptr;
    }
    ALCcontext* context = al().alcCreateContext(device, nullptr);
    if (!context) {
        why = "the sound device gives no mixing context";
        // No OpenAlDevice owns the handle yet, so it must be closed by hand on this path.
        al().alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlDevice>(device, context);
}

} // namespace ks
