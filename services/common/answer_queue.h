#pragma once
// Answers of an outside service wait here until the frame they are due, then run on the main loop:
// a request never calls its completion from inside the call that sent it.
#include <cstdint>
#include <functional>
#include <vector>

namespace ks {

/// Completion routines waiting for their frame. A service owns one and calls `deliverDue` once per
/// frame (from its `beginFrame`).
class AnswerQueue {
public:
    /// Runs `answer` at the `deliverDue` call `delayFrames` frames from now (at least the next one).
    /// Answers due at the same frame run in the order they were posted.
    void post(int delayFrames, std::function<void()> answer);
    /// Advances one frame and runs every answer that is due. An answer may post further answers;
    /// they wait for a later frame.
    void deliverDue();
    /// Answers not yet delivered.
    [[nodiscard]] std::size_t pending() const { return waiting_.size(); }

private:
    struct Waiting {
        std::uint64_t dueFrame;
        std::uint64_t order;
        std::function<void()> answer;
    };
    std::vector<Waiting> waiting_;
    std::uint64_t frame_ = 0;
    std::uint64_t posted_ = 0;
};

} // namespace ks
