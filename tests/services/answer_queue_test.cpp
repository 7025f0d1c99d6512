/*
 * Drives the queue by hand: each deliverDue() call stands for one frame, and a string or counter
 * shows which answers have run so far.
 */
#include "services/common/answer_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace ks {
namespace {

TEST(AnswerQueue, AnswersArriveOnTheirFrameInPostingOrderAndNeverInsideTheRequest) {
    AnswerQueue queue;
    std::string log;
    queue.post(2, [&] { log += "b"; });
    // A delay of 0 still waits for the next deliverDue(), just as 1 does; 2 waits for the second.
    queue.post(0, [&] { log += "a"; }); // no answer runs inside the call that sent it
    queue.post(2, [&] { log += "c"; });
    EXPECT_EQ(log, "");
    queue.deliverDue();
    EXPECT_EQ(log, "a");
    queue.deliverDue();
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(queue.pending(), 0u);
}

TEST(AnswerQueue, AnAnswerPostedByAnAnswerWaitsForALaterFrame) {
    AnswerQueue queue;
    int steps = 0;
    queue.post(1, [&] {
        ++steps;
        queue.post(1, [&] { ++steps; });
    });
    queue.deliverDue();
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(queue.pending(), 1u);
    queue.deliverDue();
    EXPECT_EQ(steps, 2);
}

} // namespace
} // namespace ks
