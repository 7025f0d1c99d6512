#pragma once
// The rewarded-video service for unit tests: nothing is shown; every show answers the set result after
// the set number of frames.
#include <string>
#include <utility>

#include "services/common/answer_queue.h"
#include "services/rewarded_video/rewarded_video.h"

namespace ks {

class NullRewardedVideo : public RewardedVideo {
public:
    /// What isReady says.
    bool ready = true;
    /// The answer to a show while ready.
    VideoResult answer = VideoResult::Finished;
    /// Frames from a show to its answer.
    int delayFrames = 1;
    /// Shows asked for, and the placement of the last one.
    int shows = 0;
    std::string lastPlacement;

    bool isReady(std::string_view) const override { return ready; }
    void show(std::string_view placement, ResultHandler onResult) override {
        ++shows;
        lastPlacement = std::string(placement);
        VideoResult r = ready ? answer : VideoResult::Failed;
        queue_.post(delayFrames, [r, done = std::move(onResult)] { done(r); });
    }
    void beginFrame(World&) override { queue_.deliverDue(); }
    /// Answers not yet given.
    [[nodiscard]] std::size_t pending() const { return queue_.pending(); }

private:
    AnswerQueue queue_;
};

} // namespace ks
