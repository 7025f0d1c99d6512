/*
 * Advances a clip's time each update while it runs and hands the current moment to one texture,
 * which the picture shares from the first play on.
 */
#include "engine/ui/video_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/raw_image.h"

namespace ks {

void VideoPlayer::describe(Describe<VideoPlayer>& d) {
    d.name("VideoPlayer").field("time", &VideoPlayer::time).field("isPlaying", &VideoPlayer::isPlaying);
    d.method("play", &VideoPlayer::play).method("stop", &VideoPlayer::stop);
}

void VideoPlayer::update() {
    if (!isPlaying)
        return;
    time += std::min(world().unscaledDeltaTime(), World::kMaxDelta);
    // Keeps the overshoot when looping: with a length of 4, a time of 4.1 becomes 0.1. A length of
    // zero or less never wraps.
    if (clip.length > 0.0f)
        time = std::fmod(time, clip.length);
    show();
}

void VideoPlayer::play() {
    // The picture is looked up only on the first play, so changing it later does not move the
    // frames.
    if (!frame_) {
        frame_ = std::make_shared<Texture>();
        frame_->name = "videoplayerframe";
        RawImage* image = picture ? &picture.get() : object().getComponent<RawImage>();
        if (image)
            image->texture = frame_;
    }
    isPlaying = true;
    show();
}

void VideoPlayer::stop() {
    isPlaying = false;
    time = 0.0f;
}

// Only the frame last shown is painted, and only when a renderer draws it.
void VideoPlayer::show() {
    if (frame_)
        showClipFrame(*frame_, clip, time);
}

} // namespace ks
