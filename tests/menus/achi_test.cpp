// One achievements entry on its own: the entry with its collect button and progress text, the sound
// board and the balance text, and the saved counters each test writes.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/menus/achi.h"
#include "tests/bike/sound/sound_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Builds one entry whose button, picture and progress start in a state of their own, so that a
// test can tell met, collected and never touched apart.
struct AchiScene : SoundBoardScene {
    explicit AchiScene(int number) {
        world.build([&] {
            coins = &world.create("coins").addComponent<Text>();
            Object& e = world.create("achievement");
            // The children are created in the order button, title, progress, which fixes their
            // indices as 0, 1 and 2. Code that finds them by index depends on this order.
            Object& collect = world.create("collect", &e.transform());
            picture = &collect.addComponent<Image>();
            // The sprite set here is neither of the two the entry can put in its place.
            picture->sprite = waiting;
            button = &collect.addComponent<Button>();
            button->interactable = false;
            world.create("title", &e.transform()).addComponent<Text>();
            progress = &world.create("progress", &e.transform()).addComponent<Text>();
            // A marker text that no progress can produce; if it is still there, the entry wrote
            // nothing.
            progress->text = "untouched";
            entry = &e.addComponent<achi>();
            // The number and the two sprites are set inside the build, before the first frame runs
            // the entry.
            entry->achinumber = number;
            entry->done = done;
            entry->cash = cash;
        });
        // The entry has had its first frame before a test writes any counter, so each test calls
        // `check` itself after writing.
        frame();
    }
    PreferenceStore& prefs() { return world.prefs(); }
    // Met means the button can be pressed and shows the cash picture. The text is not part of it
    // and is compared separately.
    bool showsMet() const { return button->interactable && picture->sprite == cash; }
    // Collected means a dead button, the done picture and an empty progress text, all three
    // together.
    bool showsCollected() const {
        return !button->interactable && picture->sprite == done && progress->text.empty();
    }
    bool untouched() const {
        return !button->interactable && picture->sprite == waiting && progress->text == "untouched";
    }

    // The three sprites are blank, and only their addresses are compared. They are initialised
    // before the constructor's body, which already uses them.
    std::shared_ptr<const Sprite> waiting = std::make_shared<Sprite>();
    std::shared_ptr<const Sprite> done = std::make_shared<Sprite>();
    std::shared_ptr<const Sprite> cash = std::make_shared<Sprite>();
    Text* coins = nullptr;
    Text* progress = nullptr;
    Image* picture = nullptr;
    Button* button = nullptr;
    achi* entry = nullptr;
};

// Every achievement as the game defines it; a float counter meets its goal only above `threshold`, an
// int counter at its goal. `atThreshold` is the progress a float counter shows at exactly `threshold`.
struct Row {
    // The entry number, which also forms the end of the key that marks it as collected.
    int number;
    const char* key;
    bool isFloat;
    // The number after the slash; for an int counter it is also the value that meets the
    // achievement.
    int goal;
    // Unused for int counters, where it is 0. It can't be derived from the goal: entry 1 asks for
    // more than 999 at a goal of 1000, entry 3 for more than the full 10000.
    float threshold;
    const char* atThreshold;
};
// Several entries share one counter with rising goals, so one saved value can meet some of them
// and not others.
const Row kRows[] = {
    {1, "myrecord", true, 1000, 999.0f, "999/1000"},
    {2, "myrecord", true, 5000, 4999.0f, "4999/5000"},
    {3, "myrecord", true, 10000, 10000.0f, "10000/10000"},
    {4, "myrecord", true, 50000, 50000.0f, "50000/50000"},
    {5, "myrecord2", true, 100, 99.0f, "99/100"},
    {6, "myrecord2", true, 200, 199.0f, "199/200"},
    {7, "myrecord2", true, 500, 499.0f, "499/500"},
    {8, "myrecord2", true, 1000, 999.0f, "999/1000"},
    {9, "totalwheelies", true, 1, 0.99f, "1/1"},
    {10, "totalwheelies", true, 10, 9.99f, "10/10"},
    {11, "totalwheelies", true, 100, 99.99f, "100/100"},
    {12, "totalwheelies", true, 1000, 999.99f, "1000/1000"},
    {13, "stuntsrecord", false, 50, 0, nullptr},
    {14, "stuntsrecord", false, 200, 0, nullptr},
    {15, "stuntsrecord", false, 1000, 0, nullptr},
    {16, "stuntsrecord", false, 5000, 0, nullptr},
    {17, "fliprecord", false, 5, 0, nullptr},
    {18, "fliprecord", false, 20, 0, nullptr},
    {19, "fliprecord", false, 100, 0, nullptr},
    {20, "fliprecord", false, 500, 0, nullptr},
    {21, "donutsrecord", false, 5, 0, nullptr},
    {22, "donutsrecord", false, 20, 0, nullptr},
    {23, "donutsrecord", false, 100, 0, nullptr},
    {24, "donutsrecord", false, 500, 0, nullptr},
    {25, "looprecord", false, 5, 0, nullptr},
    {26, "looprecord", false, 20, 0, nullptr},
    {27, "looprecord", false, 100, 0, nullptr},
    {28, "looprecord", false, 500, 0, nullptr},
    {29, "challengeopened", false, 10, 0, nullptr},
    {30, "challengeopened", false, 50, 0, nullptr},
    {31, "challengeopened", false, 100, 0, nullptr},
    {32, "challengeopened", false, 200, 0, nullptr},
    {33, "paidpart", false, 10, 0, nullptr},
    {34, "paidpart", false, 50, 0, nullptr},
    {35, "paidpart", false, 100, 0, nullptr},
    {36, "paidpart", false, 200, 0, nullptr},
    {37, "paidmoped", false, 10, 0, nullptr},
    {38, "paidmoped", false, 20, 0, nullptr},
    {39, "videorecord", false, 10, 0, nullptr},
    {40, "videorecord", false, 20, 0, nullptr},
    {41, "videorecord", false, 50, 0, nullptr},
    {42, "videorecord", false, 100, 0, nullptr},
    {43, "lapsrecord", false, 5, 0, nullptr},
    {44, "lapsrecord", false, 20, 0, nullptr},
    {45, "lapsrecord", false, 50, 0, nullptr},
    {46, "lapsrecord", false, 100, 0, nullptr},
    {47, "fastest", false, 100, 0, nullptr},
    {48, "fastest", false, 200, 0, nullptr},
    {49, "fastest", false, 300, 0, nullptr},
    {50, "fastest", false, 400, 0, nullptr},
    {51, "bowlings", false, 10, 0, nullptr},
    {52, "bowlings", false, 20, 0, nullptr},
    {53, "bowlings", false, 50, 0, nullptr},
    {54, "bowlings", false, 100, 0, nullptr},
};

// The text of a met entry, with the goal on both sides, for example "1000/1000".
std::string goalText(const Row& r) {
    return std::to_string(r.goal) + "/" + std::to_string(r.goal);
}

/// The entry checked with the counter `write` leaves.
struct Checked {
    bool met;
    std::string text;
};
// Each call builds a fresh scene, so no counter or picture carries over. `write` runs after the
// scene's first frame and before the check.
Checked checkWith(int number, const std::function<void(PreferenceStore&)>& write) {
    AchiScene s(number);
    write(s.prefs());
    s.entry->check();
    bool met = s.showsMet();
    // An entry that is not met may change only its progress text.
    if (!met) {
        EXPECT_FALSE(s.button->interactable) << "a progress leaves the button as it was";
        EXPECT_EQ(s.picture->sprite, s.waiting) << "a progress leaves the picture as it was";
    }
    // The text is copied out because the scene ends with this call.
    return {met, s.progress->text};
}

TEST(achi, EachAchievementAtJustBelowAndAboveItsThreshold) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(std::to_string(r.number) + " " + r.key);
        std::string key = r.key;
        if (r.isFloat) {
            // Single precision: the nearest floats on either side of the threshold.
            float below = std::nextafter(r.threshold, 0.0f);
            // The smallest step upward must already be enough, so the comparison is a strict
            // "greater than" with no margin.
            float above = std::nextafter(r.threshold, INFINITY);
            Checked b = checkWith(r.number, [&](PreferenceStore& p) { p.setFloat(key, below); });
            Checked at = checkWith(r.number, [&](PreferenceStore& p) { p.setFloat(key, r.threshold); });
            Checked a = checkWith(r.number, [&](PreferenceStore& p) { p.setFloat(key, above); });
            EXPECT_FALSE(b.met);
            // The step below is far too small to survive rounding, so the text is the same as at
            // the threshold itself.
            EXPECT_EQ(b.text, r.atThreshold);
            EXPECT_FALSE(at.met);
            EXPECT_EQ(at.text, r.atThreshold);
            EXPECT_TRUE(a.met);
            // The value is only a hair above 999 and would round to "999", yet the goal is shown:
            // a met entry writes the goal and not the counter.
            EXPECT_EQ(a.text, goalText(r));
        } else {
            Checked b = checkWith(r.number, [&](PreferenceStore& p) { p.setInt(key, r.goal - 1); });
            // An int counter is met at the goal itself, unlike the float counters, which must
            // exceed their threshold.
            Checked at = checkWith(r.number, [&](PreferenceStore& p) { p.setInt(key, r.goal); });
            Checked a = checkWith(r.number, [&](PreferenceStore& p) { p.setInt(key, r.goal + 1); });
            EXPECT_FALSE(b.met);
            EXPECT_EQ(b.text, std::to_string(r.goal - 1) + "/" + std::to_string(r.goal));
            EXPECT_TRUE(at.met);
            EXPECT_EQ(at.text, goalText(r));
            EXPECT_TRUE(a.met);
            // At goal + 1 the text still stops at the goal, so 1001 is shown as "1000/1000".
            EXPECT_EQ(a.text, goalText(r));
        }
    }
}

// None of these values meets its goal, so each text is the raw progress. Entries 1 to 8 use the
// whole number, 9 to 12 one decimal and the rest the plain int.
TEST(achi, ProgressTextsOfTheThreeValueFormats) {
    struct Case {
        int number;
        const char* key;
        float value; // written as an int for the int counters
        const char* text;
    };
    const Case cases[] = {
        // Whole number: halves away from zero, no digits for a value that rounds to 0.
        {1, "myrecord", 0.0f, "/1000"},
        {1, "myrecord", 0.49f, "/1000"},
        {5, "myrecord2", 0.5f, "1/100"},
        {2, "myrecord", 1234.5f, "1235/5000"},
        {1, "myrecord", 999.0f, "999/1000"},
        // One decimal: no zero before the point, a zero decimal dropped.
        {9, "totalwheelies", 0.0f, "/1"},
        {9, "totalwheelies", 0.04f, "/1"},
        {9, "totalwheelies", 0.5f, ".5/1"},
        {12, "totalwheelies", 12.0f, "12/1000"},
        {12, "totalwheelies", 12.34f, "12.3/1000"},
        {12, "totalwheelies", 999.95f, "1000/1000"}, // reads like the goal, and is not met
        // Decimal: the int as it is, 0 included.
        {13, "stuntsrecord", 0.0f, "0/50"},
        {47, "fastest", 88.0f, "88/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + " at " + std::to_string(c.value));
        // Matches the table above, where entries 1 to 12 have float counters.
        bool isFloat = c.number <= 12;
        Checked r = checkWith(c.number, [&](PreferenceStore& p) {
            // The value has to be written with the type the entry reads.
            if (isFloat)
                p.setFloat(c.key, c.value);
            else
                p.setInt(c.key, static_cast<int>(c.value));
        });
        EXPECT_FALSE(r.met);
        EXPECT_EQ(r.text, c.text);
    }
}

// The collected mark is looked at before the number and the counter, so even 0 and 55, which have
// no achievement, show as collected when marked.
TEST(achi, ACollectedEntryShowsCollectedWhateverItsCounterAndNumber) {
    struct Case {
        int number;
        bool collected;
        bool showsCollected;
    };
    // The pairs with the same number differ only in the mark, which isolates its effect.
    const Case cases[] = {
        {3, true, true},  {3, false, false}, {0, true, true},
        {55, true, true}, {0, false, false}, {55, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.number) + (c.collected ? " collected" : " open"));
        AchiScene s(c.number);
        // Set in every case, so a marked entry 3 shows collected although its goal is met as well.
        s.prefs().setFloat("myrecord", 60000.0f); // meets achievement 3
        if (c.collected)
            s.prefs().setInt("achidone" + std::to_string(c.number), 1);
        s.entry->check();
        EXPECT_EQ(s.showsCollected(), c.showsCollected);
        if (!c.collected && c.number == 3) {
            EXPECT_TRUE(s.showsMet());
        } else if (!c.collected) {
            EXPECT_TRUE(s.untouched()) << "a number outside 1 to 54 changes nothing";
        }
    }
}

TEST(achi, TakePaysOnlyAMetAchievementNotCollectedBefore) {
    struct Case {
        const char* name;
        int paidmoped;
        bool collectedBefore;
        int takes;
        int coins;
    };
    // The reward of entry 37 is 50000, so 1234 becomes 51234. The second take adds nothing because
    // the first left the entry collected.
    const Case cases[] = {
        {"not met", 9, false, 1, 1234},
        {"met", 10, false, 1, 51234},
        {"met, taken twice", 11, false, 2, 51234},
        {"collected in an earlier visit", 12, true, 1, 1234},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AchiScene s(37); // ten bikes bought
        s.prefs().setInt("paidmoped", c.paidmoped);
        s.prefs().setInt("coins", 1234);
        if (c.collectedBefore)
            s.prefs().setInt("achidone37", 1);
        // `check` runs once before the takes, since it decides whether the entry is met; a take
        // without it is not covered here.
        s.entry->check();
        for (int i = 0; i < c.takes; ++i)
            s.entry->take();
        // The balance tells the two outcomes apart, as each refused case ends with the coins it
        // started with.
        bool paid = c.coins != 1234;
        EXPECT_EQ(s.prefs().getInt("coins"), c.coins);
        // The condition groups as (collectedBefore || paid) ? 1 : 0. A refused take on an entry
        // that isn't met must leave no mark, or the reward would be lost later.
        EXPECT_EQ(s.prefs().getInt("achidone37"), c.collectedBefore || paid ? 1 : 0);
        if (paid) {
            // The entry's own copy of the balance has to agree with the saved one.
            EXPECT_EQ(s.entry->coins, 51234);
            EXPECT_EQ(s.coins->text, "51 234");
            EXPECT_EQ(s.sounding(), std::vector<std::string>{"cash"}) << "the purchase sound, once";
            EXPECT_TRUE(s.showsCollected());
        } else {
            EXPECT_TRUE(s.sounding().empty());
            // The balance text was never filled in this scene, so an empty text shows that a
            // refused take doesn't write it.
            EXPECT_EQ(s.coins->text, "");
        }
    }
}

TEST(achi, ARewardOnABalanceNearTheTopStopsAtTheTop) {
    AchiScene s(47);
    // The goal of entry 47 is 100, so 150 meets it.
    s.prefs().setInt("fastest", 150);
    // Only 10 below the largest int, so adding the reward directly would overflow, which is
    // undefined for a signed int. The sum has to be limited instead of wrapping to a negative
    // balance.
    s.prefs().setInt("coins", INT_MAX - 10);
    s.entry->check();
    s.entry->take();
    EXPECT_EQ(s.prefs().getInt("coins"), INT_MAX);
    EXPECT_EQ(s.coins->text, std::to_string(INT_MAX)) << "nine digits and more are written plain";
}

} // namespace
