#include "services/rewarded_video/video_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "services/rewarded_video/video_clip.h"

namespace ks {

void VideoOverlay::describe(Describe<VideoOverlay>& d) {
    d.name("VideoOverlay")
        .field("length", &VideoOverlay::length)
        .field("played", &VideoOverlay::played)
        .field("skipAt", &VideoOverlay::skipAt)
        .field("ended", &VideoOverlay::ended);
    d.method("skip", &VideoOverlay::skip);
}

void VideoOverlay::start() {
    frame_ = std::make_shared<Texture>();
    frame_->name = "rewardedvideoframe";
    // Sharp pixels, and no bleeding of the bottom row into the top one.
    frame_->smooth = false;
    if (picture)
        picture.get().texture = frame_;
    showPicture();
    showCountdown();
}

// Real time, not the game's: a video shown over a paused ride plays all the same.
void VideoOverlay::update() {
    if (ended != 0)
        return;
    played += std::min(world().unscaledDeltaTime(), World::kMaxDelta);
    if (skipAt >= 0.0f && played >= skipAt)
        return end(VideoResult::Skipped);
    if (played >= length)
        return end(VideoResult::Finished);
    showCountdown();
    showPicture();
}

void VideoOverlay::skip() {
    if (ended == 0)
        end(VideoResult::Skipped);
}

void VideoOverlay::end(VideoResult how) {
    ended = how == VideoResult::Finished ? 1 : 2;
    if (sound)
        sound.get().stop();
}

void VideoOverlay::showCountdown() {
    if (countdown)
        countdown.get().text = std::to_string(static_cast<int>(std::ceil(std::max(length - played, 0.0f))));
}

// The frame is painted only when a renderer uploads it, so a headless run paints nothing.
void VideoOverlay::showPicture() {
    if (!frame_)
        return;
    showClipFrame(*frame_, rewardedVideoClip(length), played);
}

} // namespace ks
