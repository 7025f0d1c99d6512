/*
 * Turns the voices of the world's active sources into device calls: a voice id met for the first
 * time is started, one met before is updated, and one that the current pass did not meet is
 * stopped. The shared state is started_, which maps a voice id to the last pass that saw it, so a
 * voice that ends needs no notice of its own. For this to work, render must raise pass_ before the
 * first send and call stopUnseen after the last.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_device.h"
#include "engine/audio/silent_device.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ks {

AudioSystem::AudioSystem(std::unique_ptr<AudioDevice> device)
    : device_(device ? std::move(device) : makeSilentDevice()) {}

AudioSystem::~AudioSystem() {
    for (auto& [id, pass] : started_)
        device_->stop(id);
}

void AudioSystem::setVolume(float volume) {
    // std::clamp lets NaN through, because its comparisons are all false, and a NaN stored here
    // would then spoil the gain of every voice.
    if (std::isnan(volume)) {
        log::warn("audio listener: volume is not a number; it stays {}", volume_);
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSystem::setOutputGain(float gain) {
    outputGain_ = std::isnan(gain) ? outputGain_ : std::clamp(gain, 0.0f, 1.0f);
}

void AudioSystem::render(World& world) {
    ++pass_;
    bool heard = device_->heard();
    if (heard)
        placeListener(world);
    // A source that is switched off sends nothing, so its voices go unseen and are stopped in this
    // same pass.
    for (AudioSource* source : world.findAllOfType<AudioSource>())
        if (source->isActiveAndEnabled())
            for (const Voice& voice : source->voices())
                send(*source, voice, heard);
    stopUnseen();
}

void AudioSystem::placeListener(World& world) {
    if (AudioListener* listener = world.findOfType<AudioListener>())
        if (listener->isActiveAndEnabled())
            device_->setListener(listener->transform().position(), listener->transform().rotation());
}

void AudioSystem::send(const AudioSource& source, const Voice& voice, bool heard) {
    auto [entry, fresh] = started_.try_emplace(voice.id, pass_);
    entry->second = pass_;
    // A device no one hears learns only which voices come and go, not how they would sound.
    if (!heard) {
        if (fresh)
            device_->start(voice.id, voice.clip, voice.position, VoiceParams{});
        return;
    }
    VoiceParams p;
    // The four factors multiply: 0.5 * 1 * 0.8 * 0.5 gives a gain of 0.2.
    p.gain = source.volume() * voice.volumeScale * volume_ * outputGain_;
    p.pitch = source.pitch();
    p.loop = !voice.oneShot && source.loop();
    p.held = paused_ || source.paused() || p.pitch <= 0.0f;
    p.spatial = source.spatial();
    p.position = source.transform().position();
    p.minDistance = source.minDistance();
    p.maxDistance = source.maxDistance();
    if (fresh)
        device_->start(voice.id, voice.clip, voice.position, p);
    else
        device_->update(voice.id, p);
}

void AudioSystem::stopUnseen() {
    std::erase_if(started_, [&](const auto& entry) {
        // Testing for equality rather than order keeps this right when the unsigned pass_ wraps to
        // zero.
        if (entry.second == pass_)
            return false;
        device_->stop(entry.first);
        return true;
    });
}

std::unique_ptr<AudioSystem> makeAudioSystem(bool silent) {
    if (silent) {
        log::info("audio: silent (headless)");
        return std::make_unique<AudioSystem>(makeSilentDevice());
    }
    std::string why;
    if (auto device = openOpenAlDevice(why)) {
        log::info("audio: playing through '{}'", device->name());
        return std::make_unique<AudioSystem>(std::move(device));
    }
    log::info("audio: silent ({})", why);
    return std::make_unique<AudioSystem>(makeSilentDevice());
}

} // namespace ks
