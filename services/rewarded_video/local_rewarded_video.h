#pragma once
// The rewarded-video service of this machine: a show puts the video overlay on screen and answers
// how it ended; readiness, failures, skips, the clip's length and the answer's delay are settable.
#include <string>

#include "engine/core/handle.h"
#include "services/common/answer_queue.h"
#include "services/rewarded_video/rewarded_video.h"

namespace ks {

class VideoOverlay;

/// What the local service does; the settings' "rewarded_video" section fills it.
struct RewardedVideoConfig {
    /// Whether a video is ready to show.
    bool ready = true;
    /// Every show fails, as when the service cannot reach its videos.
    bool fail = false;
    /// The viewer skips every video after `skipAfter` seconds.
    bool skip = false;
    float skipAfter = 1.0f;
    /// Length of the clip, seconds.
    float seconds = 5.0f;
    /// Frames between the end of a video (or a refused show) and its answer.
    int answerDelayFrames = 2;
    /// The template of the overlay; a show without it fails.
    std::string overlayTemplate = "rewardedvideooverlay";
};

class LocalRewardedVideo : public RewardedVideo {
public:
    using Config = RewardedVideoConfig;

    /// A service that shows its overlay in `world`.
    explicit LocalRewardedVideo(World& world) : world_(world) {}
    LocalRewardedVideo(World& world, Config config) : world_(world), config_(std::move(config)) {}

    /// What the service does from the next show on; tests change it at will.
    Config& config() { return config_; }
    /// Whether a video is on screen.
    bool playing() const { return playing_; }

    bool isReady(std::string_view placement) const override;
    void show(std::string_view placement, ResultHandler onResult) override;
    void beginFrame(World& world) override;

private:
    void refuse(std::string_view why, ResultHandler onResult);
    void watchOverlay();
    void answer(VideoResult result);

    World& world_;
    Config config_;
    AnswerQueue queue_;
    bool playing_ = false;
    Handle<VideoOverlay> overlay_;
    ResultHandler waiting_;
};

} // namespace ks
