/*
 * Stamps each answer with the frame it is due and a running number, then sorts by both at
 * delivery.
 */
#include "services/common/answer_queue.h"

#include <algorithm>
#include <utility>

namespace ks {

void AnswerQueue::post(int delayFrames, std::function<void()> answer) {
    const std::uint64_t delay = delayFrames < 1 ? 1 : static_cast<std::uint64_t>(delayFrames);
    waiting_.push_back({frame_ + delay, posted_++, std::move(answer)});
}

void AnswerQueue::deliverDue() {
    ++frame_;
    // Due answers leave `waiting_` before any of them runs, because an answer may post another and
    // so grow that vector during the loop.
    std::vector<Waiting> due;
    auto notDue = std::stable_partition(waiting_.begin(), waiting_.end(),
                                        [this](const Waiting& w) { return w.dueFrame > frame_; });
    std::move(notDue, waiting_.end(), std::back_inserter(due));
    waiting_.erase(notDue, waiting_.end());
    std::sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) {
        return a.dueFrame != b.dueFrame ? a.dueFrame < b.dueFrame : a.order < b.order;
    });
    for (Waiting& w : due)
        w.answer();
}

} // namespace ks
