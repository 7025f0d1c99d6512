/*
 * The sound board is played through its methods, and the audio source is then asked what sounds,
 * at which pitch and volume, and whether it loops. Every slot of the fixture holds a clip named
 * after the slot, so a list of names tells exactly which effects are running. Some effects cut off
 * whatever sounds, others play over it, and the plate sounds give way to anything already running.
 * Random choices are checked against a second generator with the same seed, which must draw in
 * step with the world's.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/bike/sound/sound5.h"
#include "tests/bike/sound/sound_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

using Sounding = std::vector<std::string>;

// The burnout loop sounding at a raised pitch: what every cutting effect must end.
void startBurnoutLoop(SoundBoardScene& s) {
    // Starting the loop sets the pitch to 1, so the raised pitch has to be written afterwards.
    s.board->soitakumenpoltto();
    s.source->setPitch(2.0f);
    s.frame();
    // A failed ASSERT returns from this helper only, not from the test that called it.
    ASSERT_TRUE(s.source->loop());
    ASSERT_EQ(s.sounding(), Sounding{"burnout"});
}

TEST(SoundBoard, EachCuttingEffectEndsWhatSoundsAndPlaysItsClipOnceAtPitchOne) {
    struct Case {
        const char* method;
        const char* clip;
    };
    const Case cases[] = {
        {"soitabuttonpush", "buttonpush"}, {"soitaspray", "spray"},      {"soitaosto", "cash"},
        {"soitaalennus", "moottoriminus"}, {"soitastart", "startsound"}, {"soitatail", "tail"},
        {"soitarengas", "rengasalas"},     {"soitablowoff", "blowoff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        SoundBoardScene s;
        startBurnoutLoop(s);
        // Puts a one-shot on top of the loop, so the effect has to end both kinds of voice. For
        // soitaosto, which plays the same clip, the single entry expected below shows that the old
        // voice went.
        s.source->playOneShot(s.board->cash);
        // Sent by name; a true result means that the board has a method bound under it.
        ASSERT_TRUE(s.board->object().sendMessage(c.method));
        EXPECT_FALSE(s.source->loop());
        EXPECT_FLOAT_EQ(s.source->pitch(), 1.0f);
        EXPECT_EQ(s.sounding(), Sounding{c.clip});
        EXPECT_EQ(s.source->clip()->name(), "burnout") << "a one-shot leaves the source's own clip";
        // 12 frames of 1/60 s are 0.2 s, longer than the 0.12 s clip.
        for (int i = 0; i < 12; ++i)
            s.frame();
        EXPECT_FALSE(s.source->isPlaying()) << "played once, not looped";
    }
}

TEST(SoundBoard, BlowOffTurnsTheBoardBackUp) {
    SoundBoardScene s;
    s.source->setVolume(0.0f); // a crash or a pause turned the board down
    s.board->soitablowoff();
    EXPECT_FLOAT_EQ(s.source->volume(), 1.0f);
}

TEST(SoundBoard, PlateSoundsPlayOnlyOverASilentBoard) {
    for (const char* method : {"soitalicence", "soitalicence2"}) {
        SCOPED_TRACE(method);
        SoundBoardScene s;
        std::string clip = std::string(method) == "soitalicence" ? "licenceplate" : "licenceplate2";

        // Called every step, as the tail scratch does: it never restarts itself.
        s.board->object().sendMessage(method);
        // The id belongs to this one voice. Finding it again after more calls proves that the
        // sound ran on, where the clip name alone would look the same after a restart.
        VoiceId first = s.source->voices().at(0).id;
        // 4 frames are about 0.07 s, so the 0.12 s clip is still running when the calls repeat.
        for (int i = 0; i < 4; ++i) {
            s.frame();
            s.board->object().sendMessage(method);
        }
        ASSERT_EQ(s.sounding(), Sounding{clip});
        EXPECT_EQ(s.source->voices()[0].id, first);
        EXPECT_GT(s.source->voices()[0].position, 0.0f);

        // Once it has ended the next call plays it again.
        for (int i = 0; i < 12; ++i)
            s.frame();
        ASSERT_FALSE(s.source->isPlaying());
        s.board->object().sendMessage(method);
        EXPECT_EQ(s.sounding(), Sounding{clip});

        // Another effect of the board sounding blocks it too, and is not cut off.
        s.board->soitabuttonpush();
        s.board->object().sendMessage(method);
        EXPECT_EQ(s.sounding(), Sounding{"buttonpush"});
    }
}

TEST(SoundBoard, BackfireAndStompSoundTogetherWithARunningEffect) {
    SoundBoardScene s;
    s.board->soitabuttonpush();
    // Loop and pitch get unusual values so that a change would show. The backfire leaves both
    // alone; the stomp puts the pitch back to 1 but keeps the loop.
    s.source->setLoop(true);
    s.source->setPitch(1.5f);
    s.board->soitapaukku();
    EXPECT_EQ(s.sounding(), (Sounding{"buttonpush", "explosion"}));
    EXPECT_FLOAT_EQ(s.source->pitch(), 1.5f) << "the backfire keeps the pitch";
    s.board->soitastomp();
    EXPECT_EQ(s.sounding(), (Sounding{"buttonpush", "explosion", "stomp"}));
    EXPECT_FLOAT_EQ(s.source->pitch(), 1.0f);
    EXPECT_TRUE(s.source->loop()) << "neither changes the loop";
}

TEST(SoundBoard, BurnoutLoopsTheSourcesOwnClipUntilItsEnd) {
    SoundBoardScene s;
    // A pitch other than 1, to show that starting the burnout resets it.
    s.source->setPitch(0.5f);
    s.board->soitakumenpoltto();
    EXPECT_TRUE(s.source->loop());
    EXPECT_FLOAT_EQ(s.source->pitch(), 1.0f);
    s.world.advance(1.5f); // three times the clip's length
    EXPECT_EQ(s.sounding(), Sounding{"burnout"});
    // Ending the burnout clears the loop and also silences the source at once, without letting the
    // current round play out.
    s.board->lopetakumenpoltto();
    EXPECT_FALSE(s.source->loop());
    EXPECT_FALSE(s.source->isPlaying());
}

TEST(SoundBoard, IdleLoopStartsAfterASecondOfGameTime) {
    SoundBoardScene s;
    s.board->idlesounds();
    // The wait counts game time: 0.9 s here, nothing during the paused second, then 0.2 s, which
    // makes 1.1 s and passes the one second needed.
    s.world.advance(0.9f);
    EXPECT_FALSE(s.source->isPlaying());
    s.world.setTimeScale(0.0f);
    s.world.advance(1.0f);
    EXPECT_FALSE(s.source->isPlaying()) << "a paused game holds the wait";
    s.world.setTimeScale(1.0f);
    s.world.advance(0.2f);
    EXPECT_EQ(s.sounding(), Sounding{"burnout"});
    EXPECT_TRUE(s.source->loop());
}

TEST(SoundBoard, FanfareOfEachDraw) {
    SoundBoardScene s;
    // Draws 0 and 4 both give record4, which is why it is heard twice as often as the others.
    const std::map<int, std::string> expected = {
        {0, "record4"}, {1, "record2"}, {2, "record"}, {3, "record3"}, {4, "record4"}};
    for (const auto& [draw, clip] : expected)
        EXPECT_EQ(s.board->fanfare(draw)->name(), clip) << "draw " << draw;
}

// The board draws from the world's generator; a twin of it tells which draw each call got.
TEST(SoundBoard, RecordFanfaresFollowTheWorldsDrawsWithRecord4TwiceAsOften) {
    SoundBoardScene s;
    // Stays in step only while the board makes one draw per call with the same range. A further
    // draw from the world's generator anywhere in between would shift all later results.
    Random twin(SoundBoardScene::kSeed);
    std::map<std::string, int> heard;
    for (int i = 0; i < 2000; ++i) {
        s.board->soitaennatys();
        // range(0, 5) leaves out its upper end and gives 0 to 4, the five draws fanfare() knows.
        std::string expected = s.board->fanfare(twin.range(0, 5))->name();
        // Stops at the first mismatch, since later calls would tell nothing once the generators
        // are out of step. The single entry also shows that a new fanfare ends the one before.
        ASSERT_EQ(s.sounding(), Sounding{expected}) << "call " << i;
        ++heard[expected];
    }
    // Out of 2000 calls each single fanfare expects one fifth, 400, and record4 two fifths, 800.
    // The margins are more than four standard deviations (about 18 and 22), and the fixed seed
    // makes each run count the same.
    for (const char* single : {"record", "record2", "record3"})
        EXPECT_NEAR(heard[single], 400, 80) << single;
    EXPECT_NEAR(heard["record4"], 800, 110);
}

TEST(SoundBoard, AnimalSoundsDrawOneOfTwoAndPlayOverTheBoard) {
    struct Case {
        const char* method;
        const char* forOne;
        const char* forZero;
    };
    for (const Case c : {Case{"soitakissa", "kissa1", "kissa2"}, Case{"soitapossu", "possu1", "possu2"}}) {
        SCOPED_TRACE(c.method);
        SoundBoardScene s;
        Random twin(SoundBoardScene::kSeed);
        s.board->soitabuttonpush();
        s.source->setPitch(2.0f);
        s.board->object().sendMessage(c.method);
        // The draw is 0 or 1, and 1 picks the first clip of the pair.
        std::string expected = twin.range(0, 2) == 1 ? c.forOne : c.forZero;
        EXPECT_EQ(s.sounding(), (Sounding{"buttonpush", expected}));
        EXPECT_FLOAT_EQ(s.source->pitch(), 1.0f);
    }
}

TEST(SoundBoard, AnEffectWithoutAClipIsSkipped) {
    SoundBoardScene s;
    s.board->spray = nullptr; // a scene that left the slot empty
    s.board->soitaspray();
    EXPECT_FALSE(s.source->isPlaying());
    // The board must go on working after the skipped effect.
    s.board->soitaosto();
    EXPECT_EQ(s.sounding(), Sounding{"cash"});
}

TEST(FireSound, PlaysOverWhatItsSourceSounds) {
    SoundBoardScene s;
    Object& o = s.world.create("sound5");
    AudioSource& source = o.addComponent<AudioSource>();
    sound5& fire = o.addComponent<sound5>();
    fire.fire = namedClip("fire");
    source.playOneShot(namedClip("other"));
    ASSERT_TRUE(o.sendMessage("soitafire"));
    // Checked before the second voice is indexed. The fire comes after "other", which has to be
    // still sounding.
    ASSERT_EQ(source.voices().size(), 2u);
    EXPECT_EQ(source.voices()[1].clip->name(), "fire");
}

} // namespace
