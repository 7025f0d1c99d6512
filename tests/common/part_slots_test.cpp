/*
 * Covers the rules for a bike's part slots: which variants are carbon, which slots sit at the rear
 * wheel, and how fitted and paid variants are stored and read. Slots and variants count from 1,
 * and variant 1 is the stock part. Two kinds of key work together: one per slot holds the fitted
 * variant, and one per slot and variant marks it as paid. A purchase writes both, the shop's offer
 * depends on the marks, and a sale resets both for one bike.
 */
#include <gtest/gtest.h>

#include "engine/core/memory_preferences.h"
#include "game/common/keys.h"
#include "game/common/part_slots.h"
#include "tests/support/log_capture.h"

using namespace ks;

TEST(PartSlots, CarbonIsVariantFiveOfTheRimsChassisAndFairingsOnly) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // The carbon slots are written out here instead of taken from the game code, so a change
        // there has to be repeated on purpose.
        bool carbonSlot = slot == 1 || slot == 2 || slot == 11 || slot == 17;
        for (int variant = 1; variant <= kVariantCount; ++variant) {
            SCOPED_TRACE(testing::Message() << "slot " << slot << " variant " << variant);
            EXPECT_EQ(isCarbon(slot, variant), carbonSlot && variant == 5);
        }
    }
}

TEST(PartSlots, TheRearWheelCarriesSlotsTwoFourFourteenAndFifteen) {
    for (int slot = 1; slot <= kSlotCount; ++slot)
        EXPECT_EQ(mountedAtRearWheel(slot), slot == 2 || slot == 4 || slot == 14 || slot == 15) << slot;
    // The list and the predicate are separate sources of the same fact; this loop catches a listed
    // slot that the predicate denies.
    for (int slot : kRearWheelSlots)
        EXPECT_TRUE(mountedAtRearWheel(slot));
}

TEST(PartSlots, TheSavedVariantReadsZeroAndBadValuesAsStock) {
    struct Case {
        const char* what;
        int bike;
        int slot;
        int stored; // -100: no key
        int expected;
        bool warns;
    };
    // A missing key and a stored 0 are normal and read as stock silently. Other values outside 1
    // to 5, bikes outside 0 to 17 and unknown slots also give 1, but with a warning.
    const Case cases[] = {
        {"missing key", 3, 11, -100, 1, false},
        {"zero", 3, 11, 0, 1, false},
        {"stock", 3, 11, 1, 1, false},
        {"carbon", 3, 11, 5, 5, false},
        {"six", 3, 11, 6, 1, true},
        {"negative", 3, 11, -2, 1, true},
        {"bike above 17", 18, 11, 4, 1, true},
        {"bike below 0", -1, 11, 4, 1, true},
        {"slot 0", 3, 0, 4, 1, true},
        {"slot 18", 3, 18, 4, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPreferences prefs;
        // For a bad bike or slot the 4 is really stored under the matching key, so the expected 1
        // shows that the number itself was refused, not that nothing was found.
        if (c.stored != -100)
            prefs.setInt(keys::parts(c.bike, c.slot), c.stored);
        // The capture starts after the store is filled, so only messages from the read are
        // counted.
        test::LogCapture log;
        EXPECT_EQ(fittedVariant(prefs, c.bike, c.slot), c.expected);
        EXPECT_EQ(log.count("part"), c.warns ? 1 : 0);
    }
}

TEST(PartSlots, CarbonFittedNeedsVariantFiveOnACarbonSlot) {
    MemoryPreferences prefs;
    // Slot 7 holds variant 5 but is no carbon slot, and slot 1 is one but holds only 4, so each
    // half of the condition fails alone once.
    prefs.setInt("3parts11", 5);
    prefs.setInt("3parts7", 5);
    prefs.setInt("3parts1", 4);
    EXPECT_TRUE(carbonFitted(prefs, 3, 11));
    EXPECT_FALSE(carbonFitted(prefs, 3, 7));
    EXPECT_FALSE(carbonFitted(prefs, 3, 1));
    EXPECT_FALSE(carbonFitted(prefs, 4, 11)) << "another bike";
    SlotVariants v = fittedVariants(prefs, 3);
    EXPECT_EQ(variantIn(v, 11), 5);
    EXPECT_EQ(variantIn(v, 1), 4);
    // Slot 2 has no key, so the collected set must fill it with stock.
    EXPECT_EQ(variantIn(v, 2), 1);
}

// The shop offers the variants up to one above the highest paid one; variant 1's mark is never read.
TEST(PartSlots, TheLockChainOffersOneAboveTheHighestPaidVariant) {
    struct Case {
        std::vector<int> paid;
        int highest;
        bool offered3, offered4, offered5;
    };
    // Gaps do not matter: with only 3 paid, the highest is 3, so 3 and 4 are offered and 5 is not.
    // A mark on variant 1 leaves the highest at 0.
    const Case cases[] = {
        {{}, 0, false, false, false}, {{1}, 0, false, false, false},  {{2}, 2, true, false, false},
        {{3}, 3, true, true, false},  {{2, 3}, 3, true, true, false}, {{4}, 4, true, true, true},
        {{5}, 5, true, true, true},   {{2, 5}, 5, true, true, true},
    };
    for (const Case& c : cases) {
        MemoryPreferences prefs;
        for (int n : c.paid)
            prefs.setInt(keys::partsPaid(2, 9, n), 1);
        prefs.setInt(keys::partsPaid(2, 8, 5), 1); // another slot's mark counts for nothing
        int highest = highestPaidVariant(prefs, 2, 9);
        SCOPED_TRACE(testing::Message() << "highest " << highest);
        EXPECT_EQ(highest, c.highest);
        EXPECT_EQ(variantOffered(highest, 3), c.offered3);
        EXPECT_EQ(variantOffered(highest, 4), c.offered4);
        EXPECT_EQ(variantOffered(highest, 5), c.offered5);
    }
}

TEST(PartSlots, APurchaseWritesVariantAndMarkAndTheSaleClearsEveryOne) {
    MemoryPreferences prefs;
    fitPaidVariant(prefs, 3, 11, 5);
    EXPECT_EQ(prefs.getInt("3parts11"), 5);
    // The key reads as bike 3, slot 11, variant 5.
    EXPECT_EQ(prefs.getInt("3partspaid115"), 1);
    fitPaidVariant(prefs, 3, 17, 2);
    // This is the mark of slot 1, variant 1. The offer ignores such a mark, yet the sale must
    // clear it too.
    prefs.setInt("3partspaid11", 1);
    prefs.setInt("4parts11", 3);
    resetParts(prefs, 3);
    for (int s = 1; s <= kSlotCount; ++s) {
        EXPECT_EQ(prefs.getInt(keys::parts(3, s)), 1) << s;
        for (int n = 1; n <= kVariantCount; ++n)
            EXPECT_EQ(prefs.getInt(keys::partsPaid(3, s, n)), 0) << s << " " << n;
    }
    EXPECT_EQ(prefs.getInt("4parts11"), 3) << "other bikes keep their parts";
}

// Slot 10 (nitro) weighs nothing; slot 7 (turbo) at variant 5 is four steps of its weights.
TEST(PartSlots, SlotWeightsOfTheTurboAndNitro) {
    const SlotWeight& turbo = slotWeight(kTurboSlot);
    // Variant 5 lies four steps above stock, hence the factor 4: an acceleration weight of 15
    // gives 60.
    EXPECT_EQ(4 * turbo.speed, 4);
    EXPECT_EQ(4 * turbo.acc, 60);
    EXPECT_EQ(4 * turbo.wheelie, 60);
    EXPECT_EQ(4 * turbo.grip, -60);
    EXPECT_EQ(4 * turbo.durability, -60);
    const SlotWeight& nitro = slotWeight(kNitroSlot);
    EXPECT_EQ(nitro.speed + nitro.acc + nitro.wheelie + nitro.grip + nitro.durability, 0);
    EXPECT_EQ(nitro.grip, 0);
}
