/*
 * Forwards the listener's static calls to the AudioSystem of the given world, which holds the
 * volume and the pause, so they work without any listener component. When the world has no such
 * system, reads fall back to full volume and not paused, while writes are logged and dropped.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ks {

void AudioListener::describe(Describe<AudioListener>& d) {
    d.name("AudioListener");
}

float AudioListener::volume(World& world) {
    const AudioSystem* audio = world.system<AudioSystem>();
    return audio ? audio->volume() : 1.0f;
}

void AudioListener::setVolume(World& world, float volume) {
    if (AudioSystem* audio = world.system<AudioSystem>())
        audio->setVolume(volume);
    else
        log::warn("audio listener: no audio system is installed; the volume {} is not kept", volume);
}

bool AudioListener::paused(World& world) {
    const AudioSystem* audio = world.system<AudioSystem>();
    return audio && audio->paused();
}

void AudioListener::setPaused(World& world, bool on) {
    if (AudioSystem* audio = world.system<AudioSystem>())
        audio->setPaused(on);
    else
        log::warn("audio listener: no audio system is installed; the pause is not kept");
}

} // namespace ks
