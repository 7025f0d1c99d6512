// The garage's achievements list: its 54 entries in the records window, checked when the window opens,
// and collected with their own buttons.
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/image.h"
#include "game/menus/achi.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Opens the garage with varit and newplayergarages at 1. The test's own keys are written last, so
// a test can add to these two values or replace them.
struct Records : GarageScene {
    explicit Records(const std::function<void(PreferenceStore&)>& keys)
        : GarageScene([&](PreferenceStore& p) {
              p.setInt("varit", 1);
              p.setInt("newplayergarages", 1);
              keys(p);
          }) {}
    // Two presses in this order: statstab, then mystatsbutton. A test may call it again to have
    // the list checked anew after a collect.
    void open() {
        click("statstab");
        click("mystatsbutton");
    }
    Button& collect(int n) {
        return world.require("achicollect" + std::to_string(n)).requireComponent<Button>();
    }
    std::string progress(int n) { return text("achiprogress" + std::to_string(n)); }
};

TEST(AchievementsList, FiftyFourEntriesEachWithItsNumberAndAButtonThatStartsUnusable) {
    Records r([](PreferenceStore&) {});
    std::set<int> numbers;
    for (achi* a : r.world.findAllOfType<achi>()) {
        SCOPED_TRACE(a->achinumber);
        numbers.insert(a->achinumber);
        Transform& entry = a->transform();
        EXPECT_EQ(entry.object().name(), "achievement" + std::to_string(a->achinumber));
        // Children are found by position: 0 is the button, 2 the progress text. Reordering them in
        // the scene breaks these lookups.
        Object& button = entry.child(0).object();
        EXPECT_FALSE(button.requireComponent<Button>().interactable);
        ASSERT_EQ(button.requireComponent<Button>().onClick.size(), 1u);
        EXPECT_EQ(button.requireComponent<Button>().onClick[0].method, "take");
        EXPECT_NE(entry.child(2).object().getComponent<Text>(), nullptr) << "child 2 holds the progress";
        EXPECT_TRUE(a->done && a->cash);
    }
    // 54 different whole numbers with 1 as the smallest and 54 as the largest leave no gap between
    // them.
    EXPECT_EQ(numbers.size(), 54u);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 54);
}

TEST(AchievementsList, OpeningTheRecordsShowsEveryStateAndACollectPaysOnce) {
    // The record of 5200 meets the goal of 5000 but not 10000, achidone1 marks the first entry as
    // collected already, and paidpart 12 lies between the goals 10 and 50.
    Records r([](PreferenceStore& p) {
        p.setFloat("myrecord", 5200.0f);
        p.setInt("achidone1", 1);
        p.setInt("paidpart", 12);
        p.setInt("coins", 1234);
    });
    EXPECT_EQ(r.progress(2), "") << "nothing shows before the list is opened";
    r.open();
    EXPECT_EQ(r.local("mystatswindow"), Vec3(0));
    EXPECT_EQ(r.progress(1), "");
    EXPECT_FALSE(r.collect(1).interactable);
    EXPECT_EQ(r.progress(2), "5000/5000");
    EXPECT_TRUE(r.collect(2).interactable);
    EXPECT_EQ(r.progress(3), "5200/10000");
    EXPECT_FALSE(r.collect(3).interactable);
    // The shown count stops at the goal: 12 parts read 10/10 here and 12/50 in the next entry.
    EXPECT_EQ(r.progress(33), "10/10");
    EXPECT_EQ(r.progress(34), "12/50");
    EXPECT_EQ(r.progress(9), "/1");

    // Only the button's list of calls is handed over, not the button, so the later presses reach
    // take() even though the buttons are unusable by then.
    runCalls(r.world, r.collect(2).onClick);
    // 1234 coins plus the reward of 50000.
    EXPECT_EQ(r.key("coins"), 51234);
    EXPECT_EQ(r.key("achidone2"), 1);
    EXPECT_EQ(r.text("coins"), "51 234");
    EXPECT_FALSE(r.collect(2).interactable);
    r.open();
    runCalls(r.world, r.collect(2).onClick);
    runCalls(r.world, r.collect(3).onClick);
    EXPECT_EQ(r.key("coins"), 51234) << "collected is final, and an unmet goal pays nothing";
    EXPECT_EQ(r.progress(2), "");
}

} // namespace
