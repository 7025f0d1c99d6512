#pragma once
// The sound board as the scenes carry it: "sound1" with its audio source and a clip of its own name
// in every slot, on the silent audio device.
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "game/bike/sound/sound1.h"

namespace ks::test {

/// A short click named `name` (0.12 s).
inline ClipPtr namedClip(const std::string& name, float seconds = 0.12f) {
    return synth::beep(name, {.hz = 880.0f, .seconds = seconds, .amplitude = 0.5f});
}

struct SoundBoardScene {
    static constexpr std::uint32_t kSeed = 11;

    SoundBoardScene() {
        world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice()));
        world.random().seed(kSeed);
        world.build([&] {
            Object& o = world.create("sound1");
            source = &o.addComponent<AudioSource>();
            source->setClip(synth::engineLoop("burnout", {.seconds = 0.5f}));
            board = &o.addComponent<sound1>();
            fillClips(*board);
        });
    }

    static void fillClips(sound1& b) {
        struct Slot {
            ClipPtr sound1::*clip;
            const char* name;
        };
        static constexpr Slot kSlots[] = {
            {&sound1::startsound, "startsound"},
            {&sound1::record, "record"},
            {&sound1::record2, "record2"},
            {&sound1::record3, "record3"},
            {&sound1::record4, "record4"},
            {&sound1::blowoff, "blowoff"},
            {&sound1::rengasalas, "rengasalas"},
            {&sound1::moottoriminus, "moottoriminus"},
            {&sound1::cash, "cash"},
            {&sound1::licenceplate, "licenceplate"},
            {&sound1::licenceplate2, "licenceplate2"},
            {&sound1::explosion, "explosion"},
            {&sound1::tail, "tail"},
            {&sound1::spray, "spray"},
            {&sound1::buttonpush, "buttonpush"},
            {&sound1::kissa1, "kissa1"},
            {&sound1::kissa2, "kissa2"},
            {&sound1::possu1, "possu1"},
            {&sound1::possu2, "possu2"},
            {&sound1::stomp, "stomp"},
        };
        for (const Slot& s : kSlots)
            b.*s.clip = namedClip(s.name);
    }

    /// One frame of 1/60 s.
    void frame() { world.frame(1.0f / 60.0f); }

    /// The names of the clips sounding now, main clip first.
    std::vector<std::string> sounding() const {
        std::vector<std::string> out;
        for (const Voice& v : source->voices())
            out.push_back(v.clip->name());
        return out;
    }

    World world;
    AudioSource* source = nullptr;
    sound1* board = nullptr;
};

} // namespace ks::test
