#pragma once
// The rewarded-video advertising service: whether a placement has a video to show, and showing one,
// whose result (watched to the end, skipped or failed) arrives on a later frame of the main loop.
#include <functional>
#include <string_view>

#include "engine/core/system.h"

namespace ks {

/// How a shown video ended.
enum class VideoResult { Finished, Skipped, Failed };

/// "finished", "skipped" or "failed".
constexpr std::string_view videoResultName(VideoResult result) {
    switch (result) {
    case VideoResult::Finished:
        return "finished";
    case VideoResult::Skipped:
        return "skipped";
    case VideoResult::Failed:
        break;
    }
    return "failed";
}

class RewardedVideo : public WorldSystem {
public:
    using ResultHandler = std::function<void(VideoResult)>;

    /// Whether `placement` has a video to show now.
    virtual bool isReady(std::string_view placement) const = 0;
    /// Shows a video of `placement`. `onResult` runs exactly once, on a later frame, never inside this
    /// call; a placement that is not ready gives Failed.
    virtual void show(std::string_view placement, ResultHandler onResult) = 0;
};

} // namespace ks
