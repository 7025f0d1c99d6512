#pragma once
// A world with the silent audio system and one object carrying an audio source, for the audio tests.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ks::test {

/// A clip of `seconds` of quiet samples at 8 kHz (its content does not matter to the voice rules).
inline ClipPtr quietClip(float seconds, std::string name = "quiet") {
    auto frames = static_cast<size_t>(seconds * 8000.0f + 0.5f);
    return AudioClip::make(std::move(name), 8000, 1, std::vector<float>(frames, 0.01f));
}

struct AudioScene {
    AudioScene() : audio(world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice()))) {
        world.build([&] { source = &world.create("speaker").addComponent<AudioSource>(); });
    }
    /// Real seconds of frames at 60 per second.
    void run(float seconds) { world.advance(seconds); }

    World world;
    AudioSystem& audio;
    AudioSource* source = nullptr;
};

} // namespace ks::test
