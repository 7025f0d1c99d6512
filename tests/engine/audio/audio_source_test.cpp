/*
 * Pins down the voice rules of an AudioSource: one main voice for its clip, extra voices for
 * one-shots, and how pitch, pause, loop and activation affect them. Tests set a clip, call play or
 * playOneShot, then run the world in real seconds and look at isPlaying, time and the voice list.
 * In that list the main voice comes first and one-shots follow from oldest to newest. Checks are
 * placed a little before and after an expected end, because time moves in steps of a frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/engine/audio/fixture.h"

using namespace ks;
using ks::test::AudioScene;
using ks::test::quietClip;

namespace {

// A clip lasts clipSeconds / pitch: 1.5 s at pitch 3 ends after 0.5 s. The source is checked at
// 90% and 110% of that time, here 0.45 s and 0.55 s. time() counts clip seconds, so at 0.45 s it
// reads about 1.35; the 0.05 tolerance equals one frame at pitch 3.
TEST(AudioSource, PlaysForTheClipLengthDividedByThePitch) {
    struct Case {
        float pitch;
        float clipSeconds;
        float endsAfter;
    };
    for (Case c :
         {Case{1.0f, 1.0f, 1.0f}, Case{2.0f, 1.0f, 0.5f}, Case{0.5f, 0.5f, 1.0f}, Case{3.0f, 1.5f, 0.5f}}) {
        SCOPED_TRACE(c.pitch);
        AudioScene s;
        s.source->setClip(quietClip(c.clipSeconds));
        s.source->setPitch(c.pitch);
        s.source->play();
        s.run(c.endsAfter * 0.9f);
        EXPECT_TRUE(s.source->isPlaying());
        EXPECT_NEAR(s.source->time(), c.endsAfter * 0.9f * c.pitch, 0.05f);
        s.run(c.endsAfter * 0.2f);
        EXPECT_FALSE(s.source->isPlaying());
        EXPECT_TRUE(s.source->voices().empty());
    }
}

TEST(AudioSource, PitchChangedWhilePlayingMovesTheEnd) {
    AudioScene s;
    s.source->setClip(quietClip(1.0f));
    s.source->play();
    s.run(0.5f);
    s.source->setPitch(0.5f); // the remaining half second of clip now takes a second
    // 0.9 s at half speed uses 0.45 s of the remaining 0.5 s; the next 0.2 s passes the end.
    s.run(0.9f);
    EXPECT_TRUE(s.source->isPlaying());
    s.run(0.2f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, PlayRestartsTheMainClipAndLeavesOneShotsAlone) {
    AudioScene s;
    s.source->setClip(quietClip(0.5f));
    s.source->play();
    s.source->playOneShot(quietClip(2.0f, "long"));
    s.run(0.4f);
    // The id tells a restarted voice from the one it replaces, since both carry the same clip.
    VoiceId first = s.source->voices().front().id;
    s.source->play();
    EXPECT_FLOAT_EQ(s.source->time(), 0.0f);
    ASSERT_EQ(s.source->voices().size(), 2u);
    EXPECT_NE(s.source->voices().front().id, first);
    EXPECT_TRUE(s.source->voices().back().oneShot);
    s.run(0.4f); // past the first start's end: the restart still sounds
    EXPECT_NEAR(s.source->time(), 0.4f, 0.03f);
}

TEST(AudioSource, OneShotsStackOnExtraVoicesAndCountAsPlaying) {
    AudioScene s;
    ClipPtr main = quietClip(0.2f, "main");
    s.source->setClip(main);
    s.source->play();
    for (int i = 0; i < 3; ++i)
        s.source->playOneShot(quietClip(1.0f, "shot"), 0.5f);
    EXPECT_EQ(s.source->voices().size(), 4u);
    EXPECT_EQ(s.source->clip(), main) << "a one-shot does not replace the source's clip";
    s.run(0.5f); // the main clip is over, the one-shots are not
    EXPECT_EQ(s.source->voices().size(), 3u);
    EXPECT_TRUE(s.source->isPlaying());
    // time() follows the main clip alone, so it reads 0 once that has ended, even with one-shots
    // still sounding.
    EXPECT_FLOAT_EQ(s.source->time(), 0.0f);
    s.run(0.6f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, OneShotsAreBoundedTheOldestGivingWay) {
    AudioScene s;
    // Three more than the limit are started, so shot0, shot1 and shot2 are dropped and shot3
    // becomes the oldest left.
    for (int i = 0; i < AudioSource::kMaxOneShots + 3; ++i)
        s.source->playOneShot(quietClip(1.0f, "shot" + std::to_string(i)));
    ASSERT_EQ(static_cast<int>(s.source->voices().size()), AudioSource::kMaxOneShots);
    EXPECT_EQ(s.source->voices().front().clip->name(), "shot3");
    EXPECT_EQ(s.source->voices().back().clip->name(), "shot" + std::to_string(AudioSource::kMaxOneShots + 2));
}

TEST(AudioSource, StopSilencesEveryVoice) {
    AudioScene s;
    s.source->setClip(quietClip(1.0f));
    s.source->setLoop(true);
    s.source->play();
    s.source->playOneShot(quietClip(1.0f));
    // Pausing first shows that stop also clears the paused flag, not just the voices.
    s.source->pause();
    s.source->stop();
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_FALSE(s.source->paused());
    EXPECT_TRUE(s.source->voices().empty());
    // The device count is read after some frames, which give the system the chance to pass the
    // stop on.
    s.run(0.1f);
    EXPECT_EQ(s.audio.deviceVoices(), 0);
}

TEST(AudioSource, LoopKeepsPlayingAndEndsOnePassAfterItIsSwitchedOff) {
    AudioScene s;
    s.source->setClip(quietClip(0.25f));
    s.source->setLoop(true);
    s.source->play();
    // Eight passes of the 0.25 s clip; time() must stay wrapped within one pass rather than grow
    // to 2.0.
    s.run(2.0f);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_GE(s.source->time(), 0.0f);
    EXPECT_LT(s.source->time(), 0.25f);
    s.source->setLoop(false);
    // Longer than one whole pass, so the voice must end wherever in the clip the loop was switched
    // off.
    s.run(0.3f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, TimeScaleDoesNotSlowSound) {
    AudioScene s;
    s.source->setClip(quietClip(0.5f));
    s.source->play();
    // Sound runs on real time: with the world's time scale at 0, the 0.5 s clip still sounds at
    // 0.4 s and is over at 0.6 s.
    s.world.setTimeScale(0.0f);
    s.run(0.4f);
    EXPECT_TRUE(s.source->isPlaying());
    s.run(0.2f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, PauseHoldsThePlaceUntilUnpaused) {
    AudioScene s;
    s.source->setClip(quietClip(0.5f));
    s.source->play();
    s.source->playOneShot(quietClip(0.5f));
    s.run(0.2f);
    s.source->pause();
    float held = s.source->time();
    // Twice the clip's length passes while paused. isPlaying reads false, yet both voices are kept
    // with their place, which tells a pause from a stop.
    s.run(1.0f);
    EXPECT_FALSE(s.source->isPlaying());
    EXPECT_FLOAT_EQ(s.source->time(), held);
    EXPECT_EQ(s.source->voices().size(), 2u);
    s.source->unPause();
    // 0.4 s of the 0.5 s clip has been played by now, not counting the pause; the following 0.2 s
    // ends it.
    s.run(0.2f);
    EXPECT_TRUE(s.source->isPlaying());
    s.run(0.2f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, PlayAfterPauseStartsAgainFromTheBeginning) {
    AudioScene s;
    s.source->setClip(quietClip(0.5f));
    s.source->play();
    s.run(0.3f);
    s.source->pause();
    // play clears the pause and goes back to 0 instead of continuing from about 0.3 s; unPause is
    // the call that continues.
    s.source->play();
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_FLOAT_EQ(s.source->time(), 0.0f);
}

TEST(AudioSource, SetTimeMovesTheMainClip) {
    AudioScene s;
    s.source->setClip(quietClip(1.0f));
    s.source->setTime(0.5f); // nothing sounds: nothing to move
    EXPECT_FALSE(s.source->isPlaying());
    s.source->play();
    VoiceId before = s.source->voices().front().id;
    s.source->setTime(0.8f);
    EXPECT_FLOAT_EQ(s.source->time(), 0.8f);
    EXPECT_NE(s.source->voices().front().id, before) << "the device must restart it at the new place";
    // Past the end, the time is clamped to the clip's length of 1 s. The voice is then finished by
    // the next few frames.
    s.source->setTime(5.0f);
    EXPECT_FLOAT_EQ(s.source->time(), 1.0f);
    s.run(0.05f);
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, BadValuesAreIgnoredOrClamped) {
    // NaN leaves the last good value in place, while finite values out of range are clamped:
    // volume to 0..1, and pitch to at most kMaxPitch.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AudioScene s;
    s.source->setVolume(0.4f);
    s.source->setVolume(nan);
    EXPECT_FLOAT_EQ(s.source->volume(), 0.4f);
    s.source->setVolume(7.0f);
    EXPECT_FLOAT_EQ(s.source->volume(), 1.0f);
    s.source->setVolume(-1.0f);
    EXPECT_FLOAT_EQ(s.source->volume(), 0.0f);
    s.source->setPitch(1.5f);
    s.source->setPitch(nan);
    EXPECT_FLOAT_EQ(s.source->pitch(), 1.5f);
    s.source->setPitch(10.0f);
    EXPECT_FLOAT_EQ(s.source->pitch(), AudioSource::kMaxPitch);
    // Written by name, the fields skip the setters; readers still see usable values.
    EXPECT_TRUE(s.source->setField("pitch", Value(nan)));
    // The getters repair what the raw fields hold: a NaN pitch reads as 1 and a volume of -3 as 0.
    EXPECT_TRUE(s.source->setField("volume", Value(-3.0f)));
    EXPECT_FLOAT_EQ(s.source->pitch(), 1.0f);
    EXPECT_FLOAT_EQ(s.source->volume(), 0.0f);
}

TEST(AudioSource, NegativePitchHoldsTheClip) {
    AudioScene s;
    s.source->setClip(quietClip(0.2f));
    // Negative pitch is clamped to 0 rather than played backwards. At pitch 0 clip time stands
    // still, so the 0.2 s clip is still playing at time 0 after a full second.
    s.source->setPitch(-2.0f);
    EXPECT_FLOAT_EQ(s.source->pitch(), 0.0f);
    s.source->play();
    s.run(1.0f);
    EXPECT_TRUE(s.source->isPlaying());
    EXPECT_FLOAT_EQ(s.source->time(), 0.0f);
}

TEST(AudioSource, NothingToPlayPlaysNothing) {
    AudioScene s;
    s.source->play(); // no clip
    s.source->playOneShot(nullptr);
    // A clip without samples is treated like no clip, both as the main clip and as a one-shot.
    s.source->setClip(AudioClip::make("empty", 44100, 1, {}));
    s.source->play();
    s.source->playOneShot(s.source->clip());
    // The sole call here that makes a voice; its infinite volume scale is replaced by 1.
    s.source->playOneShot(quietClip(0.5f), std::numeric_limits<float>::infinity());
    ASSERT_EQ(s.source->voices().size(), 1u);
    EXPECT_FLOAT_EQ(s.source->voices().front().volumeScale, 1.0f);
}

TEST(AudioSource, OnlyAnEnabledSourceOnAnActiveObjectSounds) {
    AudioScene s;
    s.source->setClip(quietClip(1.0f));
    s.source->play();
    s.source->setEnabled(false);
    EXPECT_FALSE(s.source->isPlaying()) << "disabling stops it";
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying());
    // Enabled again before the object is deactivated, so the last check depends on the inactive
    // object alone.
    s.source->setEnabled(true);
    s.source->object().setActive(false);
    s.source->play();
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(AudioSource, PlayOnAwakeStartsWhenTheSourceBecomesActive) {
    AudioScene s;
    AudioSource* later = nullptr;
    s.world.build([&] {
        Object& o = s.world.create("radio");
        // The object is inactive while it is built, so playOnAwake has to wait. Activating it
        // later starts the clip at once, with no frame in between.
        o.setActive(false);
        later = &o.addComponent<AudioSource>();
        later->setClip(quietClip(1.0f));
        later->setPlayOnAwake(true);
    });
    EXPECT_FALSE(later->isPlaying());
    later->object().setActive(true);
    EXPECT_TRUE(later->isPlaying());
}

TEST(AudioSource, KeepsTimeInAWorldWithoutAnAudioSystem) {
    World world;
    AudioSource* source = nullptr;
    // The source keeps its own clock from the world's frames, so a clip ends on time even with no
    // system or device to sound it.
    world.build([&] { source = &world.create("speaker").addComponent<AudioSource>(); });
    source->setClip(quietClip(0.5f));
    source->play();
    world.advance(0.4f);
    EXPECT_TRUE(source->isPlaying());
    world.advance(0.2f);
    EXPECT_FALSE(source->isPlaying());
}

} // namespace
