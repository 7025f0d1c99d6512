/*
 * Plays a made-up one-second clip into a RawImage and reads the result back from its texture. The
 * clip's colour callback turns time into red, so a pixel tells which moment is shown, and it
 * counts its calls, so the tests can tell a frame that was painted from one that was only
 * scheduled. Advancing the world moves the player; painting waits until paintIfWaiting runs, which
 * shownRed calls in place of a renderer.
 */
#include "engine/ui/video_player.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/raw_image.h"

namespace ks::test {
namespace {

// A clip of one second whose red channel is the time into it, counting the pixels it paints.
struct VideoFixture : ::testing::Test {
    World world;
    Object& screen = world.create("screen");
    RawImage& image = screen.addComponent<RawImage>();
    VideoPlayer& player = screen.addComponent<VideoPlayer>();
    int painted = 0;

    // Eight pixels keep the paint count easy to check: one painted frame adds 4 x 2 = 8 calls.
    void SetUp() override {
        player.clip.width = 4;
        player.clip.height = 2;
        player.clip.length = 1.0f;
        player.clip.colour = [this](float, float, float seconds) {
            ++painted;
            return Vec3(seconds, 0.0f, 0.0f);
        };
    }

    /// The red of the shown frame, 0 to 1, painting it as a renderer would before an upload.
    float shownRed() {
        image.texture->paintIfWaiting();
        // One colour step is 1/255, about 0.004, so rounding stays inside the 0.01 tolerance. The
        // texture must exist, so play has to come first.
        return static_cast<float>(image.texture->pixels[0]) / 255.0f;
    }
};

TEST_F(VideoFixture, PlaysIntoThePictureAndLoops) {
    world.advance(0.5f);
    EXPECT_EQ(image.texture, nullptr) << "nothing shows before play";
    EXPECT_EQ(player.time, 0.0f);

    player.play();
    ASSERT_NE(image.texture, nullptr);
    EXPECT_TRUE(player.isPlaying);
    EXPECT_EQ(image.texture->width, 4);
    EXPECT_EQ(image.texture->height, 2);
    EXPECT_NEAR(shownRed(), 0.0f, 0.01f);

    world.advance(0.4f, 0.05f);
    EXPECT_NEAR(shownRed(), 0.4f, 0.01f);
    world.advance(0.4f, 0.05f);
    EXPECT_NEAR(shownRed(), 0.8f, 0.01f);
    // The total is now 1.2 s on a 1 s clip, which leaves 0.2 s after the wrap.
    world.advance(0.4f, 0.05f);
    EXPECT_NEAR(player.time, 0.2f, 0.01f) << "past the end it starts over";
    EXPECT_NEAR(shownRed(), 0.2f, 0.01f);
}

TEST_F(VideoFixture, PlaysOnRealTimeWhileTheGameIsPaused) {
    player.play();
    world.setTimeScale(0.0f);
    world.advance(0.3f, 0.05f);
    EXPECT_NEAR(shownRed(), 0.3f, 0.01f);
}

TEST_F(VideoFixture, OnlyTheFrameShownIsPainted) {
    player.play();
    world.advance(1.5f, 0.05f);
    EXPECT_EQ(painted, 0) << "frames nobody drew cost nothing";
    shownRed();
    // Thirty steps have passed, yet one request paints only the latest frame.
    EXPECT_EQ(painted, 8);
    auto version = image.texture->version;
    world.advance(0.05f, 0.05f);
    EXPECT_GT(image.texture->version, version) << "a new frame asks for an upload";
}

TEST_F(VideoFixture, StopHoldsTheFrameAndRewinds) {
    player.play();
    world.advance(0.5f, 0.05f);
    player.stop();
    EXPECT_FALSE(player.isPlaying);
    EXPECT_EQ(player.time, 0.0f);
    float held = shownRed();
    // Taken after the held frame is painted, so a later change could only come from the stopped
    // player.
    auto version = image.texture->version;
    world.advance(0.5f, 0.05f);
    EXPECT_EQ(image.texture->version, version);
    EXPECT_NEAR(held, 0.5f, 0.01f);
    player.play();
    world.advance(0.2f, 0.05f);
    EXPECT_NEAR(shownRed(), 0.2f, 0.01f) << "playing again starts from the beginning";
}

} // namespace
} // namespace ks::test
