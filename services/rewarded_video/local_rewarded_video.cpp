/*
 * A show either puts an overlay object into the world or is refused, and both ways end in a post
 * to the answer queue, so the handler runs from beginFrame and not inside show. Each beginFrame
 * delivers the due answers first and polls the overlay afterwards, so an ending noticed in that
 * poll is answered by a later frame's delivery at the earliest.
 */
#include "services/rewarded_video/local_rewarded_video.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "services/rewarded_video/video_overlay.h"

namespace ks {

bool LocalRewardedVideo::isReady(std::string_view placement) const {
    return config_.ready && !placement.empty();
}

void LocalRewardedVideo::show(std::string_view placement, ResultHandler onResult) {
    if (config_.fail)
        return refuse("the service is set to fail", std::move(onResult));
    if (!isReady(placement))
        return refuse("no video is ready", std::move(onResult));
    if (playing_)
        return refuse("another video is on screen", std::move(onResult));
    if (!world_.hasTemplate(config_.overlayTemplate))
        return refuse("the video overlay is missing", std::move(onResult));
    VideoOverlay* overlay = world_.instantiate(config_.overlayTemplate).getComponent<VideoOverlay>();
    if (!overlay)
        return refuse("the video overlay has no player", std::move(onResult));
    overlay->length = config_.seconds;
    // A negative skipAt turns the overlay's own skip off; with skip set and the default 1 of 5
    // seconds, it ends as skipped after one second.
    overlay->skipAt = config_.skip ? config_.skipAfter : -1.0f;
    overlay_ = Handle<VideoOverlay>(overlay);
    waiting_ = std::move(onResult);
    playing_ = true;
    log::debug("rewarded video: playing placement {}", placement);
}

void LocalRewardedVideo::beginFrame(World&) {
    queue_.deliverDue();
    watchOverlay();
}

void LocalRewardedVideo::refuse(std::string_view why, ResultHandler onResult) {
    log::debug("rewarded video: {}", why);
    queue_.post(config_.answerDelayFrames, [done = std::move(onResult)] { done(VideoResult::Failed); });
}

// A scene load takes the overlay with it: the video then counts as failed.
void LocalRewardedVideo::watchOverlay() {
    if (!playing_)
        return;
    if (!overlay_.alive())
        return answer(VideoResult::Failed);
    VideoOverlay& overlay = overlay_.get();
    if (overlay.ended == 0)
        return;
    world_.destroy(overlay.object());
    answer(overlay.result());
}

void LocalRewardedVideo::answer(VideoResult result) {
    // Cleared before the answer is delivered, so a handler that asks for the next video from
    // inside its callback is not refused as already playing.
    playing_ = false;
    overlay_ = {};
    log::debug("rewarded video: {}", videoResultName(result));
    queue_.post(config_.answerDelayFrames, [result, done = std::move(waiting_)] { done(result); });
    waiting_ = nullptr;
}

} // namespace ks
