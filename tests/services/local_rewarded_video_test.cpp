// The local video service's contract: every show answers exactly once, on a later frame, with how the
// video ended: watched to its end in real frame time, skipped by the viewer or by injection, failed by
// injection, not ready, a second show over the first, a missing overlay or a scene load mid-play.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/world.h"
#include "services/rewarded_video/local_rewarded_video.h"
#include "services/rewarded_video/video_clip.h"
#include "services/rewarded_video/video_overlay.h"

using namespace ks;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct VideoScene {
    World world;
    LocalRewardedVideo* ads = nullptr;
    std::vector<VideoResult> answers;
    int answeredAtFrame = -1;

    explicit VideoScene(LocalRewardedVideo::Config config = quick()) {
        ads = &world.addSystem(std::make_unique<LocalRewardedVideo>(world, config));
        // Just the player component: the picture, sound and button of the real overlay are content.
        world.registerTemplate(config.overlayTemplate, [](World& w) -> Object& {
            Object& o = w.create("overlay");
            o.addComponent<VideoOverlay>();
            return o;
        });
        world.registerScene(0, "empty", [](World&) {});
        world.loadSceneNow(0);
        world.frame(kFrame);
    }
    static LocalRewardedVideo::Config quick() {
        LocalRewardedVideo::Config c;
        c.seconds = 1.0f;
        c.skipAfter = 0.5f;
        c.answerDelayFrames = 3;
        return c;
    }
    void show(std::string_view placement = "garagecoins") {
        ads->show(placement, [this](VideoResult r) {
            answers.push_back(r);
            answeredAtFrame = world.frameCount();
        });
    }
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60.0f + 0.5f); ++i)
            world.frame(kFrame);
    }
    VideoOverlay* overlay() const { return world.findOfType<VideoOverlay>(); }
};

TEST(LocalRewardedVideo, AWatchedVideoFinishesAfterItsLengthAndAnswersOnceOnALaterFrame) {
    VideoScene s;
    s.show();
    EXPECT_TRUE(s.answers.empty()) << "never inside the call";
    ASSERT_NE(s.overlay(), nullptr);
    EXPECT_TRUE(s.ads->playing());
    s.seconds(0.9f);
    EXPECT_TRUE(s.answers.empty()) << "still playing";
    EXPECT_GT(s.overlay()->played, 0.85f);
    s.seconds(0.2f);
    s.seconds(0.5f);
    ASSERT_EQ(s.answers, std::vector<VideoResult>{VideoResult::Finished});
    EXPECT_EQ(s.overlay(), nullptr) << "the overlay leaves the screen";
    EXPECT_FALSE(s.ads->playing());
    s.seconds(2.0f);
    EXPECT_EQ(s.answers.size(), 1u);
}

// Real frame time: a video shown over a paused ride (time scale 0) still plays to its end.
TEST(LocalRewardedVideo, PlaysOverAPausedGame) {
    VideoScene s;
    s.world.setTimeScale(0.0f);
    s.show();
    s.seconds(1.5f);
    EXPECT_EQ(s.answers, std::vector<VideoResult>{VideoResult::Finished});
}

TEST(LocalRewardedVideo, TheAnswerWaitsTheSetNumberOfFrames) {
    for (int delay : {1, 3, 10}) {
        LocalRewardedVideo::Config c = VideoScene::quick();
        c.fail = true;
        c.answerDelayFrames = delay;
        VideoScene s(c);
        int shownAt = s.world.frameCount();
        s.show();
        s.seconds(0.5f);
        ASSERT_EQ(s.answers.size(), 1u) << "delay " << delay;
        EXPECT_EQ(s.answeredAtFrame - shownAt, delay) << "delay " << delay;
    }
}

TEST(LocalRewardedVideo, InjectedAndRefusedShowsAnswerWithoutAPictureOrEndEarly) {
    struct Case {
        const char* what;
        bool ready, fail, skip;
        std::string_view placement;
        VideoResult answer;
        bool overlayShown;
    };
    const Case cases[] = {
        {"injected failure", true, true, false, "garagecoins", VideoResult::Failed, false},
        {"not ready", false, false, false, "garagecoins", VideoResult::Failed, false},
        {"no placement", true, false, false, "", VideoResult::Failed, false},
        {"injected skip", true, false, true, "garagecoins", VideoResult::Skipped, true},
    };
    for (const Case& c : cases) {
        LocalRewardedVideo::Config config = VideoScene::quick();
        config.ready = c.ready;
        config.fail = c.fail;
        config.skip = c.skip;
        VideoScene s(config);
        EXPECT_EQ(s.ads->isReady(c.placement), c.ready && !c.placement.empty()) << c.what;
        s.show(c.placement);
        EXPECT_EQ(s.overlay() != nullptr, c.overlayShown) << c.what;
        if (c.skip) {
            s.seconds(0.3f);
            EXPECT_TRUE(s.answers.empty()) << c.what << ": skipped only after skipAfter";
        }
        s.seconds(1.0f);
        EXPECT_EQ(s.answers, std::vector<VideoResult>{c.answer}) << c.what;
        EXPECT_EQ(s.overlay(), nullptr) << c.what;
    }
}

TEST(LocalRewardedVideo, TheViewersSkipEndsTheVideoAtOnce) {
    VideoScene s;
    s.show();
    s.seconds(0.2f);
    s.overlay()->object().sendMessage("skip");
    s.overlay()->object().sendMessage("skip");
    s.seconds(0.2f);
    EXPECT_EQ(s.answers, std::vector<VideoResult>{VideoResult::Skipped});
}

// A player tapping twice gets one video: the second show fails and the first still pays once.
TEST(LocalRewardedVideo, ASecondShowWhileOnePlaysFailsAndLeavesTheFirst) {
    VideoScene s;
    std::vector<VideoResult> second;
    s.show();
    s.ads->show("garagecoins", [&](VideoResult r) { second.push_back(r); });
    s.seconds(0.2f);
    EXPECT_EQ(second, std::vector<VideoResult>{VideoResult::Failed});
    EXPECT_TRUE(s.answers.empty());
    s.seconds(1.2f);
    EXPECT_EQ(s.answers, std::vector<VideoResult>{VideoResult::Finished});
    EXPECT_EQ(second.size(), 1u);
    EXPECT_EQ(s.world.findAllOfType<VideoOverlay>().size(), 0u);
}

TEST(LocalRewardedVideo, ASceneLoadMidPlayFailsTheVideoOnce) {
    VideoScene s;
    s.show();
    s.seconds(0.3f);
    s.world.loadScene(0);
    s.seconds(1.5f);
    EXPECT_EQ(s.answers, std::vector<VideoResult>{VideoResult::Failed});
    // The service is free for the next show.
    s.show();
    s.seconds(1.2f);
    EXPECT_EQ(s.answers, (std::vector<VideoResult>{VideoResult::Failed, VideoResult::Finished}));
}

TEST(LocalRewardedVideo, AMissingOverlayFails) {
    LocalRewardedVideo::Config c = VideoScene::quick();
    VideoScene s(c);
    s.ads->config().overlayTemplate = "nooverlay";
    s.show();
    s.seconds(0.2f);
    EXPECT_EQ(s.answers, std::vector<VideoResult>{VideoResult::Failed});
}

// The picture changes as the clip runs: the rider rides and the progress bar fills.
TEST(VideoClip, FramesDifferOverTheClipAndFillTheBar) {
    Texture early, late;
    paintVideoFrame(early, 0.2f, 5.0f);
    paintVideoFrame(late, 4.0f, 5.0f);
    ASSERT_EQ(early.pixels.size(), static_cast<size_t>(kVideoFrameWidth * kVideoFrameHeight * 4));
    EXPECT_NE(early.pixels, late.pixels);
    auto barLit = [](const Texture& t, int column) {
        return t.pixels[static_cast<size_t>(column) * 4] > 200;
    };
    int middle = kVideoFrameWidth / 2;
    EXPECT_FALSE(barLit(early, middle));
    EXPECT_TRUE(barLit(late, middle));
}

} // namespace
