/*
 * Checks the bike statistics on two levels: first the plain functions with worked numbers, then
 * the shown bike's component inside a whole garage scene. `partStage` adds the weights of the
 * fitted parts to a base, and `tuningStage` turns that sum and the tuning values into the numbers
 * that are stored. The scene tests hand `GarageScene` a callback that writes the save before the
 * garage reads it, then compare stored keys, sliders and texts. Since the scene only reads its
 * save while loading or recalculating, a test that changes something later has to trigger the
 * calculation itself.
 */
#include <gtest/gtest.h>

#include "game/common/keys.h"
#include "game/garage/stats/bike_statistics.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Gives all 17 slots the same variant. Variant 1 is the stock part and adds nothing, which is why
// the first worked row keeps the base unchanged.
SlotVariants allAt(int variant) {
    SlotVariants v{};
    for (int s = 0; s < 17; ++s)
        v[static_cast<std::size_t>(s)] = variant;
    return v;
}

// Slots count from 1 here but from 0 in the array, so slot 7 lands at index 6. A slot of 0 would
// index before the array.
SlotVariants with(int slot, int variant) {
    SlotVariants v = allAt(1);
    v[static_cast<std::size_t>(slot - 1)] = variant;
    return v;
}

// The order of the numbers is speed, acceleration, wheelie, grip, durability, and the expected
// rows below use the same order.
const BikeStatistics kBase{60, 50, 50, 100, 100};

} // namespace

// The worked values of the statistics: base 60, 50, 50, 100, 100.
TEST(BikeStatisticsTest, WorkedValues) {
    // `stage` is the result after the parts alone and `stored` the result after tuning, so a wrong
    // row tells which of the two steps went astray.
    struct Case {
        SlotVariants parts;
        TuningValues tuning;
        BikeStatistics stage;
        BikeStatistics stored;
    };
    // With neutral tuning only speed changes: 60 x 1.2 x 1.1 = 79.2 is stored as 79. Slot 7 at
    // variant 5 is four steps above stock, so speed is 60 + 4 x 1 = 64, acceleration 50 + 4 x 15 =
    // 110 and grip 100 - 4 x 15 = 40. With all slots at 5 wheelie falls to -18, which shows that
    // nothing is clamped at zero.
    const Case cases[] = {
        {allAt(1), {1, 1, 1, 1}, {60, 50, 50, 100, 100}, {79, 50, 50, 100, 100}},
        {allAt(1), {1, 1.5f, 1, 1}, {60, 50, 50, 100, 100}, {86, 50, 90, 67, 44}},
        {allAt(1), {1, 0.5f, 1, 1}, {60, 50, 50, 100, 100}, {73, 50, 25, 200, 200}},
        {allAt(1), {1, 1, 1.5f, 1}, {60, 50, 50, 100, 100}, {119, 24, 50, 100, 100}},
        {allAt(1), {1, 1, 0.5f, 1}, {60, 50, 50, 100, 100}, {40, 100, 50, 100, 100}},
        {allAt(1), {1, 1, 1, 1.5f}, {60, 50, 50, 100, 100}, {83, 50, 50, 45, 100}},
        {allAt(1), {1, 1, 1, 0.5f}, {60, 50, 50, 100, 100}, {76, 50, 50, 400, 100}},
        {with(7, 5), {1, 1, 1, 1}, {64, 110, 110, 40, 40}, {84, 110, 110, 40, 40}},
        {allAt(5), {1, 1, 1, 1}, {124, 262, -18, 100, 60}, {164, 262, -18, 100, 60}},
    };
    for (const Case& c : cases) {
        BikeStatistics stage = partStage(kBase, c.parts);
        EXPECT_EQ(stage, c.stage);
        // The 0.2 is the share added to speed, the factor 1.2 in the worked example; the older
        // computation passes 0.3 instead.
        EXPECT_EQ(tuningStage(stage, c.tuning, 0.2f), c.stored)
            << "camshaft " << c.tuning.camshaft << " wheel " << c.tuning.wheel << " air " << c.tuning.air;
    }
}

// One variant step of each slot adds the slot's weights.
TEST(BikeStatisticsTest, EachSlotWeight) {
    // `step` holds the difference from the base for one slot, not a finished result.
    struct Case {
        int slot;
        BikeStatistics step;
    };
    const Case cases[] = {
        {1, {0, 3, 1, 0, 0}},    {2, {0, 3, 0, 0, 0}},    {3, {0, 2, 0, 0, 0}},       {4, {0, 0, 0, 25, 0}},
        {5, {0, 0, -20, 10, 0}}, {6, {0, 0, -20, -5, 0}}, {7, {1, 15, 15, -15, -15}}, {8, {0, 0, 0, 0, 20}},
        {9, {5, 5, 2, -5, -5}},  {10, {0, 0, 0, 0, 0}},   {11, {0, 3, 0, 0, 0}},      {12, {5, 5, 2, -5, -5}},
        {13, {0, 3, 1, 0, 0}},   {14, {0, 3, 0, 0, 0}},   {15, {0, 3, 0, 0, 0}},      {16, {5, 5, 2, -5, -5}},
        {17, {0, 3, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Variant 2 is one step above stock, so the difference from the base is exactly one
        // weight. Slot 10 is listed with zeros because it adds nothing to any statistic.
        BikeStatistics s = partStage(kBase, with(c.slot, 2));
        BikeStatistics expected{60 + c.step.speed, 50 + c.step.acc, 50 + c.step.wheelie, 100 + c.step.grip,
                                100 + c.step.durability};
        EXPECT_EQ(s, expected) << "slot " << c.slot;
    }
}

// Exactly 1 takes the plain branch; just above it the tuned one.
TEST(BikeStatisticsTest, TuningBranchesAreStrict) {
    BikeStatistics stage = kBase;
    // The result jumps at 1 instead of changing smoothly: a wheel value only 0.0001 above neutral
    // already takes acceleration from 50 to 36. Widening the comparison to include 1 would
    // therefore change every untuned bike.
    EXPECT_EQ(tuningStage(stage, {1, 1, 1.0001f, 1}, 0.2f).acc, 36);
    BikeStatistics cam = tuningStage(stage, {1, 1.0001f, 1, 1}, 0.2f);
    EXPECT_EQ(cam.wheelie, 60);
    EXPECT_EQ(cam.durability, 67);
    // The nitro value enters no statistic.
    EXPECT_EQ(tuningStage(stage, {3, 1, 1, 1}, 0.2f), tuningStage(stage, {1, 1, 1, 1}, 0.2f));
}

TEST(BikeStatisticsTest, OlderComputation) {
    // 60 x 1.3 x 1.1 = 85.8 gives 86, where the current computation with 0.2 gives 79.
    EXPECT_EQ(tuningStage(legacyStage(kBase, {}), {1, 1, 1, 1}, 0.3f),
              (BikeStatistics{86, 50, 50, 100, 100}));
    LegacyLevels rim5;
    rim5.rim = 5;
    EXPECT_EQ(legacyStage(kBase, rim5).grip, 260);
}

// The bike on the turntable: bike 0 (base 53, 50, 50, 100, 100).
TEST(RendertiedotTest, ShownBikeStoresItsStatisticsAndShowsThem) {
    GarageScene g;
    // 53 x 1.2 x 1.1 = 69.96 is stored as 70, and the slider must show the stored number.
    EXPECT_EQ(g.key("arvospeed"), 70);
    EXPECT_EQ(g.key("arvoacc"), 50);
    EXPECT_EQ(g.key("arvowheelie"), 50);
    EXPECT_EQ(g.key("arvogrip"), 100);
    EXPECT_EQ(g.key("arvodura"), 100);
    EXPECT_EQ(g.slider("scalespeed"), 70.0f);
    EXPECT_EQ(g.slider("scaledura"), 100.0f);
    for (const char* s : {"nitroslider", "camshaftslider", "wheelslider", "airslider"})
        EXPECT_EQ(g.slider(s), 1.0f) << s;
}

TEST(RendertiedotTest, FittedPartsAndTuningOfTheShownBikeCount) {
    GarageScene g([](PreferenceStore& p) {
        p.setInt("varit", 1);
        // Slot 7 at variant 5 adds four steps to the base, so speed becomes 53 + 4 and
        // acceleration 50 + 60.
        p.setInt(keys::parts(0, 7), 5);
        p.setFloat(keys::tuning(0, keys::Tuning::Air), 0.5f);
    });
    // Part stage 57, 110, 110, 40, 40; air 0.5 divides grip twice.
    EXPECT_EQ(g.key("arvoacc"), 110);
    // 40 / 0.5 / 0.5 = 160.
    EXPECT_EQ(g.key("arvogrip"), 160);
    EXPECT_EQ(g.slider("airslider"), 0.5f);
}

// A damaged save: tuning values of 0 or below count as neutral; statistics are not clamped.
TEST(RendertiedotTest, BadTuningCountsAsNeutral) {
    GarageScene g([](PreferenceStore& p) {
        p.setFloat(keys::tuning(0, keys::Tuning::Wheel), -2.0f);
        p.setFloat(keys::tuning(0, keys::Tuning::Camshaft), 0.0f);
    });
    EXPECT_EQ(g.key("arvospeed"), 70);
    EXPECT_EQ(g.key("arvoacc"), 50);
}

TEST(RendertiedotTest, PreviewUsesTheEntriesWithoutReloading) {
    GarageScene g;
    rendertiedot& bike = g.shown();
    // Index 6 is slot 7. The entry is changed only in memory, the save still holds no part for
    // that slot.
    bike.paidparts[6] = 5;
    // With 0 the calculation takes the entries as they stand; with 1 it fills them from the save
    // first, which overwrites the previewed part.
    bike.loadfrompre = 0;
    bike.calculatepowers3();
    EXPECT_EQ(g.key("arvoacc"), 110);
    bike.loadfrompre = 1;
    bike.calculatepowers3();
    EXPECT_EQ(g.key("arvoacc"), 50) << "reloading brings the fitted stock part back";
}

TEST(RendertiedotTest, TuningSliderStoresForTheShownBikeOnly) {
    GarageScene g([](PreferenceStore& p) {
        p.setInt("varit", 1);
        // Bike 3 is not shown and serves as the control: its value has to survive both the slider
        // and the reset.
        p.setFloat(keys::tuning(3, keys::Tuning::Camshaft), 1.4f);
    });
    g.world.require("camshaftslider").requireComponent<Slider>().setValue(1.5f);
    // The handler is called directly, and it is expected to store the value and to recalculate:
    // wheelie goes to 50 x 1.5 x 1.2 = 90.
    g.world.require("camshaftslider").requireComponent<tuneslider>().valuechangee();
    EXPECT_EQ(g.world.prefs().getFloat(keys::tuning(0, keys::Tuning::Camshaft)), 1.5f);
    EXPECT_EQ(g.key("arvowheelie"), 90);
    g.click("resettunesbutton");
    EXPECT_EQ(g.world.prefs().getFloat(keys::tuning(0, keys::Tuning::Camshaft)), 1.0f);
    EXPECT_EQ(g.world.prefs().getFloat(keys::tuning(3, keys::Tuning::Camshaft)), 1.4f);
    EXPECT_EQ(g.slider("camshaftslider"), 1.0f);
    EXPECT_EQ(g.key("arvowheelie"), 50);
}

TEST(RendertiedotTest, LockedBikeShowsItsPriceAndDisablesRiding) {
    // Bike 3 is shown but its unlock key is absent, so the garage treats it as locked.
    GarageScene g([](PreferenceStore& p) { p.setInt("mopo", 3); });
    EXPECT_EQ(g.text("globalname"), g.shown().name);
    EXPECT_EQ(g.text("selectglobalmopotext"), "Unlock");
    EXPECT_EQ(g.text("selectglobalprize"), "25 000");
    // The local position zero is where the buy button stands while there is something to buy.
    EXPECT_EQ(g.local("selectglobalmopo"), Vec3(0));
    EXPECT_FALSE(g.world.require("gotoplay").requireComponent<Button>().interactable);
    // Its statistics are still computed and stored.
    EXPECT_EQ(g.key("arvospeed"), 240);
}

TEST(RendertiedotTest, BuyingTheLockedBikeOwnsItAndShowsTheOlderStatistics) {
    GarageScene g([](PreferenceStore& p) {
        p.setInt("mopo", 1);
        // Exactly the price, so the balance ends at 0 and the purchase also proves that an equal
        // amount is enough.
        p.setInt("coins", 2500);
    });
    g.world.require("selectglobalmopo").sendMessage("click");
    EXPECT_EQ(g.key("unlocked1"), 1);
    EXPECT_EQ(g.key("coins"), 0);
    EXPECT_EQ(g.key("mopo"), 1);
    EXPECT_EQ(g.key("paidmoped"), 1);
    EXPECT_EQ(g.text("coins"), "0");
    EXPECT_TRUE(g.world.require("gotoplay").requireComponent<Button>().interactable);
    // The older computation: R(57 x 1.3 x 1.1) on the sliders, nothing stored.
    EXPECT_EQ(g.slider("scalespeed"), 82.0f);
    // The key keeps the value from loading, 57 x 1.2 x 1.1 = 75.24, while the slider shows 81.51
    // rounded to 82. The two differ on purpose here.
    EXPECT_EQ(g.key("arvospeed"), 75);
}

// A damaged save: variants outside 0 to 5 count as stock, in the statistics and on the bike.
TEST(RendertiedotTest, DamagedVariantsCountAsStock) {
    // Three kinds of damage: above the range, negative, and a float under a key that holds an int.
    // If they counted, 9 would raise acceleration by 8 x 15, and variant 2 in slot 8 would make
    // durability 120.
    GarageScene g([](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt(keys::parts(0, 7), 9);
        p.setInt(keys::parts(0, 3), -4);
        p.setFloat(keys::parts(0, 8), 2.0f);
    });
    g.run(0.3f);
    EXPECT_EQ(g.key("arvoacc"), 50);
    EXPECT_EQ(g.key("arvodura"), 100);
    // Child 0 is the stock model of the slot; an index taken from the damaged 9 would have pointed
    // elsewhere.
    EXPECT_TRUE(g.world.require("parts7").transform().child(0).object().activeSelf());
}
