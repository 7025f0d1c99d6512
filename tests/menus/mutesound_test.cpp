/*
 * Checks the mute button from the press down to the gain an audio device receives. MuteScene runs
 * a looping source through a GainDevice, which writes each voice's latest gain into a map the test
 * can read. The toggle test follows the field, the preference, the label and the sound together;
 * the start test sets the save and the volume first and then builds the scene over them.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/menus/mutesound.h"
#include "tests/support/fixed_steps.h"

using namespace ks;
using namespace ks::test;

namespace {

// Keeps the gain each voice was last given, as a sound card would be told it.
struct GainDevice : AudioDevice {
    std::map<VoiceId, float>* gains;
    explicit GainDevice(std::map<VoiceId, float>* g) : gains(g) {}
    std::string name() const override { return "gains"; }
    // A start and a later update write the same entry, so the map holds the latest gain and not a
    // history.
    void start(VoiceId id, const ClipPtr&, float, const VoiceParams& p) override { (*gains)[id] = p.gain; }
    void update(VoiceId id, const VoiceParams& p) override { (*gains)[id] = p.gain; }
    // A stopped voice leaves the map, so an empty map means silence for lack of a voice, which
    // heard() reports as -1 to keep it apart from a muted 0.
    void stop(VoiceId id) override { gains->erase(id); }
    void setListener(Vec3, Quat) override {}
    int voiceCount() const override { return static_cast<int>(gains->size()); }
};

// A playing loop and the mute button with its label as child 0, started over the saved game.
struct MuteScene {
    MuteScene() { world.addSystem(std::make_unique<AudioSystem>(std::make_unique<GainDevice>(&gains))); }
    void start() {
        world.build([&] {
            auto& music = world.create("music").addComponent<AudioSource>();
            music.setClip(AudioClip::make("loop", 8000, 1, std::vector<float>(8000, 0.1f)));
            music.setLoop(true);
            music.setPlayOnAwake(true);
            Object& button = world.create("mutebutton");
            world.create("label", &button.transform()).addComponent<Text>().text = "scene label";
            mute = &button.addComponent<mutesound>();
        });
        steps(world, 2);
    }
    std::string label() const { return mute->transform().child(0).object().requireComponent<Text>().text; }
    /// What the device is told to sound at.
    float heard() const { return gains.empty() ? -1.0f : gains.begin()->second; }

    // Declared before world and so destroyed after it: the device inside the world's audio system
    // holds a pointer to this map.
    std::map<VoiceId, float> gains;
    World world;
    mutesound* mute = nullptr;
};

TEST(mutesound, TogglingSilencesTheWholeGameAndKeepsTheChoice) {
    MuteScene s;
    s.start();
    // Until the first press the label keeps the scene's text, even though the game is unmuted.
    EXPECT_EQ(s.label(), "scene label");
    EXPECT_FLOAT_EQ(s.heard(), 1.0f);
    struct Step {
        int muted;
        const char* label;
        float heard;
    };
    for (Step e : {Step{1, "Mute: On", 0.0f}, Step{0, "Mute: Off", 1.0f}, Step{1, "Mute: On", 0.0f}}) {
        s.mute->changevoice();
        // The press changes the listener's volume; the step lets the audio system hand it on to
        // the device before heard() is read.
        steps(s.world, 1);
        EXPECT_EQ(s.mute->muteison, e.muted);
        EXPECT_EQ(s.world.prefs().getInt("ismuted"), e.muted);
        EXPECT_EQ(s.label(), e.label);
        EXPECT_FLOAT_EQ(AudioListener::volume(s.world), e.heard);
        EXPECT_FLOAT_EQ(s.heard(), e.heard);
    }
}

TEST(mutesound, AStartMutesAgainOnlyWhenTheSaveSaysMuted) {
    struct Case {
        int ismuted;
        const char* label;
        float volume;
    };
    // An unmuted start leaves the volume as it found it (0.4 here) and the label's scene text.
    for (Case c : {Case{1, "Mute: On", 0.0f}, Case{0, "scene label", 0.4f}, Case{2, "scene label", 0.4f}}) {
        SCOPED_TRACE(c.ismuted);
        MuteScene s;
        s.world.prefs().setInt("ismuted", c.ismuted);
        // Both the save and the volume are set before start(), because the start is what is being
        // tested.
        AudioListener::setVolume(s.world, 0.4f);
        s.start();
        // A stored 2 counts as unmuted and leaves the field at 0.
        EXPECT_EQ(s.mute->muteison, c.ismuted == 1 ? 1 : 0);
        EXPECT_EQ(s.label(), c.label);
        EXPECT_FLOAT_EQ(AudioListener::volume(s.world), c.volume);
        EXPECT_FLOAT_EQ(s.heard(), c.volume);
    }
}

} // namespace
