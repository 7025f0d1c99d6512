/*
 * Checks what an AudioSystem tells its device about the voices of the world's sources, and how
 * listener settings enter into it. Most tests swap in a recording device: they act on a source or
 * the listener, advance the world so the system passes the changes on, then compare the recorded
 * calls and the latest voice parameters. Nothing reaches the recording until the world advances,
 * so an advance comes before the checks on it. The last two tests build their system through
 * makeAudioSystem instead, and look at voice counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "engine/audio/audio_listener.h"
#include "engine/audio/openal_device.h"
#include "tests/engine/audio/fixture.h"

using namespace ks;
using ks::test::quietClip;

namespace {

// A device that records what the system asks of it.
struct Calls {
    // Holds the latest parameters per voice; start and update overwrite an entry and stop removes
    // it. The counters below add up over the whole test.
    std::map<VoiceId, VoiceParams> sounding;
    int starts = 0, stops = 0, updates = 0;
    Vec3 listener{0.0f};
    // Tests set this to false to play a device whose output reaches nobody.
    bool heard = true;
};

// Writes into a Calls it does not own, because the system takes ownership of the device and the
// test still needs to read the record. The Calls must outlive the device.
class RecordingDevice : public AudioDevice {
public:
    explicit RecordingDevice(Calls& calls) : calls_(calls) {}
    std::string name() const override { return "recording"; }
    void start(VoiceId id, const ClipPtr&, float, const VoiceParams& p) override {
        ++calls_.starts;
        calls_.sounding[id] = p;
    }
    void update(VoiceId id, const VoiceParams& p) override {
        // Catches an update that comes before the voice's start or after its stop.
        EXPECT_TRUE(calls_.sounding.count(id)) << "update of a voice never started";
        calls_.sounding[id] = p;
        ++calls_.updates;
    }
    void stop(VoiceId id) override {
        ++calls_.stops;
        calls_.sounding.erase(id);
    }
    void setListener(Vec3 position, Quat) override { calls_.listener = position; }
    int voiceCount() const override { return static_cast<int>(calls_.sounding.size()); }
    bool heard() const override { return calls_.heard; }

private:
    Calls& calls_;
};

// A world with the recording device and two scenes: "one" holds the speaker, "two" has no source.
// Loading scene 0 again points speaker at the newly made source, so tests can go on using it after
// a reload.
struct SystemScene {
    SystemScene()
        : audio(world.addSystem(std::make_unique<AudioSystem>(std::make_unique<RecordingDevice>(calls)))) {
        world.registerScene(0, "one",
                            [this](World& w) { speaker = &w.create("speaker").addComponent<AudioSource>(); });
        world.registerScene(1, "two", [](World& w) { w.create("empty"); });
        world.loadSceneNow(0);
    }
    // For tests with exactly one voice sounding. It reads the first entry whatever the count, so
    // at least one voice must have been started and the world advanced.
    const VoiceParams& only() const {
        EXPECT_EQ(calls.sounding.size(), 1u);
        return calls.sounding.begin()->second;
    }

    // Declared before world, because members are destroyed in reverse order: the device inside
    // world refers to calls, which therefore has to go last.
    Calls calls;
    World world;
    AudioSystem& audio;
    AudioSource* speaker = nullptr;
};

TEST(AudioSystem, ADeviceNoOneHearsIsToldOnlyOfVoicesComingAndGoing) {
    SystemScene s;
    // With nobody hearing, the system skips updates and listener moves but still reports starts
    // and stops, so voice counts stay right. The listener at (1, 2, 3) must leave the recorded
    // position at zero.
    s.calls.heard = false;
    s.world.build([&] {
        s.world.create("ears").addComponent<AudioListener>().transform().setPosition({1, 2, 3});
    });
    s.speaker->setClip(quietClip(0.3f));
    s.speaker->play();
    s.speaker->playOneShot(quietClip(0.6f));
    s.world.advance(0.2f);
    EXPECT_EQ(s.calls.starts, 2);
    EXPECT_EQ(s.audio.deviceVoices(), 2);
    s.world.advance(0.6f);
    EXPECT_EQ(s.calls.stops, 2);
    EXPECT_EQ(s.audio.deviceVoices(), 0);
    EXPECT_EQ(s.calls.updates, 0);
    EXPECT_EQ(s.calls.listener, Vec3(0.0f));
}

TEST(AudioSystem, StartsEachVoiceOnceAndStopsItWhenItEnds) {
    SystemScene s;
    s.speaker->setClip(quietClip(0.3f));
    s.speaker->play();
    s.speaker->playOneShot(quietClip(0.6f));
    s.world.advance(0.2f);
    EXPECT_EQ(s.calls.starts, 2);
    EXPECT_EQ(s.calls.sounding.size(), 2u);
    // At 0.4 s the 0.3 s main clip is over and the 0.6 s one-shot still sounds.
    s.world.advance(0.2f);
    EXPECT_EQ(s.calls.sounding.size(), 1u);
    s.speaker->play(); // a restart is a new voice
    s.world.advance(0.05f);
    EXPECT_EQ(s.calls.starts, 3);
    // The restarted clip has had 0.55 s and the one-shot 0.95 s, so both are over: three starts
    // matched by three stops.
    s.world.advance(0.5f);
    EXPECT_TRUE(s.calls.sounding.empty());
    EXPECT_EQ(s.calls.stops, 3);
}

TEST(AudioSystem, StopsTheVoicesOfDestroyedSourcesAndUnloadedScenes) {
    for (bool unload : {false, true}) {
        SystemScene s;
        s.speaker->setClip(quietClip(1.0f));
        // Looping keeps the voice from ending by itself, so an empty record can only come from the
        // source going away.
        s.speaker->setLoop(true);
        s.speaker->play();
        s.world.advance(0.1f);
        ASSERT_EQ(s.calls.sounding.size(), 1u);
        if (unload)
            s.world.loadScene(1);
        else
            s.world.destroy(s.speaker->object());
        s.world.advance(0.1f);
        EXPECT_TRUE(s.calls.sounding.empty()) << (unload ? "scene load" : "destroy");
    }
}

TEST(AudioSystem, GainIsSourceVolumeTimesOneShotScaleTimesListenerVolume) {
    SystemScene s;
    s.speaker->setVolume(0.5f);
    s.speaker->playOneShot(quietClip(1.0f), 0.5f);
    AudioListener::setVolume(s.world, 0.8f);
    s.world.advance(0.05f);
    // 0.5 source volume x 0.5 one-shot scale x 0.8 listener volume = 0.2.
    EXPECT_FLOAT_EQ(s.only().gain, 0.2f);
    EXPECT_FALSE(s.only().loop) << "one-shots never loop";
    s.speaker->setVolume(0.0f); // the game's pause mutes this way; the voice goes on, unheard
    s.world.advance(0.05f);
    EXPECT_FLOAT_EQ(s.only().gain, 0.0f);
}

TEST(AudioSystem, ThePlayersOutputGainScalesWhatTheGameSetsWithoutReplacingIt) {
    SystemScene s;
    s.audio.setOutputGain(0.5f);
    s.speaker->setClip(quietClip(1.0f));
    s.speaker->play();
    AudioListener::setVolume(s.world, 0.8f);
    s.world.advance(0.05f);
    // 0.5 output gain x 1.0 source volume x 0.8 listener volume = 0.4. With the listener back at
    // 1.0 the gain is 0.5, and the listener volume still reads 1.0, without the output gain mixed
    // in.
    EXPECT_FLOAT_EQ(s.only().gain, 0.4f);
    // The game's own mute and unmute go through the listener volume; the player's gain stays under them.
    AudioListener::setVolume(s.world, 1.0f);
    s.world.advance(0.05f);
    EXPECT_FLOAT_EQ(s.only().gain, 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(s.world), 1.0f);
}

TEST(AudioSystem, ListenerVolumeOutlastsSceneLoads) {
    SystemScene s;
    AudioListener::setVolume(s.world, 0.0f);
    // Both loads replace the scene's objects, so the volume has to live outside them. The new
    // speaker starts with the earlier mute in force.
    s.world.loadSceneNow(1);
    s.world.loadSceneNow(0);
    EXPECT_FLOAT_EQ(AudioListener::volume(s.world), 0.0f);
    s.speaker->setClip(quietClip(1.0f));
    s.speaker->play();
    s.world.advance(0.05f);
    EXPECT_FLOAT_EQ(s.only().gain, 0.0f);
}

TEST(AudioSystem, ListenerVolumeIsClampedAndIgnoresNaN) {
    SystemScene s;
    AudioListener::setVolume(s.world, 0.3f);
    AudioListener::setVolume(s.world, std::nanf(""));
    EXPECT_FLOAT_EQ(AudioListener::volume(s.world), 0.3f);
    AudioListener::setVolume(s.world, 2.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(s.world), 1.0f);
}

TEST(AudioSystem, HeldWhileListenerOrSourceIsPausedOrPitchIsZero) {
    struct Case {
        const char* what;
        // Plain function pointers suffice because the lambdas in the table capture nothing.
        void (*hold)(World&, AudioSource&);
    };
    const Case cases[] = {
        {"listener paused", [](World& w, AudioSource&) { AudioListener::setPaused(w, true); }},
        {"source paused", [](World&, AudioSource& a) { a.pause(); }},
        {"pitch 0", [](World&, AudioSource& a) { a.setPitch(0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SystemScene s;
        s.speaker->setClip(quietClip(0.5f));
        s.speaker->play();
        s.world.advance(0.1f);
        EXPECT_FALSE(s.only().held);
        c.hold(s.world, *s.speaker);
        float at = s.speaker->time();
        // Twice the clip's length: without the hold the voice would have ended, and only() would
        // find none.
        s.world.advance(1.0f);
        EXPECT_TRUE(s.only().held);
        EXPECT_FLOAT_EQ(s.speaker->time(), at);
    }
}

TEST(AudioSystem, ListenerPauseKeepsSourcesPlayingInPlace) {
    SystemScene s;
    s.speaker->setClip(quietClip(0.5f));
    s.speaker->play();
    AudioListener::setPaused(s.world, true);
    EXPECT_TRUE(AudioListener::paused(s.world));
    s.world.advance(2.0f);
    // Unlike a pause of the source itself, a listener pause leaves isPlaying true. The 2 s do not
    // count towards the 0.5 s clip, which ends in the 0.6 s after release.
    EXPECT_TRUE(s.speaker->isPlaying());
    AudioListener::setPaused(s.world, false);
    s.world.advance(0.6f);
    EXPECT_FALSE(s.speaker->isPlaying());
}

TEST(AudioSystem, SpatialVoicesCarryTheirPositionAndTheListenerFollowsItsObject) {
    SystemScene s;
    s.world.build([&] {
        s.world.create("camera").addComponent<AudioListener>().transform().setPosition({1, 2, 3});
    });
    s.speaker->transform().setPosition({10, 0, 0});
    s.speaker->setSpatial(true, 2.0f, 50.0f);
    s.speaker->setClip(quietClip(1.0f));
    s.speaker->play();
    s.world.advance(0.05f);
    EXPECT_TRUE(s.only().spatial);
    EXPECT_EQ(s.only().position, Vec3(10, 0, 0));
    EXPECT_FLOAT_EQ(s.only().minDistance, 2.0f);
    // The listener's position comes from the transform of the object carrying the AudioListener.
    EXPECT_EQ(s.calls.listener, Vec3(1, 2, 3));
}

TEST(AudioListener, WithoutAnAudioSystemReadsFullVolumeAndIgnoresWrites) {
    World world;
    // With no system to hold them, the writes are dropped and reads give the defaults: full
    // volume, not paused.
    AudioListener::setVolume(world, 0.0f);
    AudioListener::setPaused(world, true);
    EXPECT_FLOAT_EQ(AudioListener::volume(world), 1.0f);
    EXPECT_FALSE(AudioListener::paused(world));
}

TEST(MakeAudioSystem, SilentWhenAskedAndCountsItsVoices) {
    World world;
    AudioSystem& audio = world.addSystem(makeAudioSystem(true));
    EXPECT_EQ(audio.deviceName(), "silent");
    AudioSource* source = nullptr;
    world.build([&] { source = &world.create("speaker").addComponent<AudioSource>(); });
    source->playOneShot(quietClip(0.5f));
    source->playOneShot(quietClip(0.5f));
    world.advance(0.1f);
    // The silent device still counts voices, so their number can be checked without any output:
    // two at 0.1 s, none at 0.6 s, past the 0.5 s clips.
    EXPECT_EQ(audio.deviceVoices(), 2);
    world.advance(0.5f);
    EXPECT_EQ(audio.deviceVoices(), 0);
}

// The real device path, on OpenAL Soft's output-less driver so no sound card is needed.
TEST(MakeAudioSystem, OpenAlDeviceTakesVoicesBeyondItsLimitWithoutHarm) {
    // The final 0 means do not overwrite, so a driver already chosen in the environment is kept.
    setenv("ALSOFT_DRIVERS", "null", 0);
    World world;
    AudioSystem& audio = world.addSystem(makeAudioSystem(false));
    std::vector<AudioSource*> sources;
    world.build([&] {
        for (int i = 0; i < 8; ++i) // 8 x 9 voices: more than the device sounds at once
            sources.push_back(&world.create("speaker").addComponent<AudioSource>());
    });
    // 22050 samples over two channels make 11025 frames, or 0.5 s at 22050 Hz. Alternating this
    // clip with mono ones gives the device both layouts to handle.
    ClipPtr stereo = AudioClip::make("stereo", 22050, 2, std::vector<float>(22050, 0.1f));
    for (AudioSource* s : sources) {
        s->setClip(quietClip(0.3f));
        s->setLoop(true);
        s->play();
        for (int i = 0; i < AudioSource::kMaxOneShots; ++i)
            s->playOneShot(i % 2 ? stereo : quietClip(0.4f));
    }
    // Spatial, paused and moved sources are mixed in while the device is over its limit, so these
    // paths run with voices competing for room.
    sources[0]->setSpatial(true);
    sources[1]->pause();
    world.advance(0.2f);
    // The system may report the silent device even though a real one was asked for; the limit is
    // checked just for the real one.
    if (audio.deviceName() != "silent") {
        EXPECT_LE(audio.deviceVoices(), kMaxDeviceVoices);
    }
    sources[1]->unPause();
    sources[2]->setTime(0.1f);
    // The one-shots last at most 0.5 s. Those on sources[1] were paused for the first 0.2 s, so
    // this advance gives them just the time they need. The count is of source voices, which exist
    // whether or not the device had room for them.
    world.advance(0.5f);
    for (AudioSource* s : sources)
        EXPECT_EQ(s->voices().size(), 1u) << "only the loops are left";
}

} // namespace
