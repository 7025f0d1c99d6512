/*
 * Loads the ride scene under different `maa` values and looks at what was built, then checks the
 * course choice on its own as a plain function. `TimeAttackRide` writes its preferences first and
 * loads the scene after, so the scene is built from those values, and it runs one frame of zero
 * length before a test looks. With 1 the track objects must be there; with the other numbers tried
 * `kMapwood` must be absent. The last test needs no world.
 */
#include <gtest/gtest.h>

#include "content/modes/mode_courses.h"
#include "content/modes/timeattack/time_attack_track.h"
#include "game/modes/names.h"
#include "game/modes/timeattack/checkpoints.h"
#include "game/modes/timeattack/timeattack.h"
#include "tests/support/headless_game.h"

using namespace ks;
namespace n = ks::modes::names;

namespace {

struct TimeAttackRide : test::HeadlessGame {
    explicit TimeAttackRide(int maa) {
        world.prefs().setInt("maa", maa);
        world.prefs().setInt("arvospeed", 120);
        world.loadSceneNow(content::kRideScene);
        world.frame(0.0f);
    }
};

} // namespace

TEST(TimeAttackTrack, TheTrackRideHoldsEveryNameTheRecorderUses) {
    TimeAttackRide ride(1);
    World& w = ride.world;
    for (std::string_view object : {n::kMapwood, n::kGhost, n::kLapRecord, n::kCanvas, n::kSound1, n::kBike})
        EXPECT_NE(w.find(object), nullptr) << object;
    Component* board = w.require(n::kSound1).componentNamed(n::kSoundBoard);
    ASSERT_NE(board, nullptr);
    EXPECT_NE(board->classInfo().method(n::kRecordCheer), nullptr);
    timeattack& clock = w.require(n::kMapwood).requireComponent<timeattack>();
    EXPECT_TRUE(clock.ghostt.alive()) << "the scene's ghost model";
    // Goal, two checkpoints, goal: a lap from the first goal gate can be a record at the second.
    std::vector<std::pair<float, int>> gates;
    for (checkpoints* g : w.findAllOfType<checkpoints>())
        gates.emplace_back(g->transform().position().x, g->isgoal);
    // Pairs sort by x first, so the gates come out in order along the track however the search
    // returned them, with the goal flag carried along.
    std::sort(gates.begin(), gates.end());
    ASSERT_EQ(gates.size(), 4u);
    EXPECT_EQ(gates.front(), std::make_pair(content::kLapStartAt, 1));
    EXPECT_EQ(gates[1].second, 0);
    EXPECT_EQ(gates[2].second, 0);
    EXPECT_EQ(gates.back(), std::make_pair(content::kLapEndAt, 1));
}

TEST(TimeAttackTrack, OnlyTheTrackNumberBuildsTheTrack) {
    for (int maa : {0, 2, 6, 105, 999}) {
        TimeAttackRide ride(maa);
        EXPECT_EQ(ride.world.find(n::kMapwood), nullptr) << maa;
    }
}

TEST(ModeCourses, TheModeNumberChoosesTheCourse) {
    using content::ModeCourse;
    struct Case {
        std::optional<int> maa;
        int playerisin;
        ModeCourse course;
    };
    const Case cases[] = {
        {std::nullopt, 0, ModeCourse::None},
        {0, 0, ModeCourse::DailyEvent},
        {-7, 0, ModeCourse::DailyEvent},
        {1, 0, ModeCourse::TimeAttack},
        {1, 3, ModeCourse::None},
        {2, 0, ModeCourse::WheelieChallenge},
        {999, 0, ModeCourse::None},
    };
    // A non-zero `playerisin` turns 1 into None, and an unset number differs from 0, which picks
    // the daily event. The -1 stands for unset in the failure text only.
    for (const Case& c : cases)
        EXPECT_EQ(content::modeCourseOf(c.maa, c.playerisin), c.course)
            << c.maa.value_or(-1) << " " << c.playerisin;
}
