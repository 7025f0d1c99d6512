/*
 * Pins the spelling of the preference keys, both those built from numbers and those listed in a
 * fixed table. The first test compares builder results with literal texts, so a changed word or
 * order shows up at once. The others walk the fixed table for duplicates, look its names up again,
 * and check the type, origin and first value of selected entries. Saved values are found by these
 * exact strings, so a changed spelling would no longer reach what was stored under the old one.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/common/key_table.h"
#include "game/common/keys.h"

using namespace ks;
using namespace ks::keys;

TEST(Keys, EachFamilyKeepsItsOwnOrder) {
    struct Case {
        std::string key;
        const char* text;
    };
    // The place of the numbers differs by family: before the word, after it or inside it. Numbers
    // are joined without a separator, so partsPaid(3, 11, 2) ends in "112", slot 11 then variant
    // 2; the split stays clear only while the last number has one digit.
    const Case cases[] = {
        {parts(3, 11), "3parts11"},
        {parts(1, 11), "1parts11"},
        {parts(11, 1), "11parts1"},
        {partsPaid(3, 11, 2), "3partspaid112"},
        {upgrade(3, Upgrade::Motor), "mopo3motor"},
        {upgrade(17, Upgrade::Rpm), "mopo17rpm"},
        {upgrade(0, Upgrade::Suspension), "mopo0suspension"},
        {upgradePaid(5, Upgrade::Turbo), "mopo5turbopaid"},
        {tuning(19, Tuning::Nitro), "19nitroamount"},
        {tuning(0, Tuning::Camshaft), "0camshaftamount"},
        {tuning(2, Tuning::Wheel), "2wheelamount"},
        {tuning(2, Tuning::Air), "2airamount"},
        {colour(0, Surface::Rim2, 2), "0rim2color2"},
        {colour(12, Surface::Chassis, 1), "12chassiscolor1"},
        {colour(4, Surface::Seat, 3), "4seatcolor3"},
        {colour(4, Surface::Body, 1), "4bodycolor1"},
        {colour(4, Surface::Rim1, 3), "4rim1color3"},
        {oldPart(7, OldPart::Exhaust), "7exhaust"},
        {oldPart(7, OldPart::Suspension), "7suspension"},
        {oldPartPaid(7, OldPart::Nitro), "7nitropaid"},
        {palette(2, Palette::Body), "2bodycolor"},
        {palette(2, Palette::Chassis), "2chassiscolor"},
        {paintMopo(14), "paintmopo14"},
        {stickerMopo(0), "stickermopo0"},
        {unlocked(18), "unlocked18"},
        {unlockedMaa(9), "unlockedmaa9"},
        {ladder(Ladder::Beaten, 500), "maaunlocked500"},
        {ladder(Ladder::Open, 101), "maaunlockedd101"},
        {achiDone(54), "achidone54"},
        {rider(Rider::Name, 30), "enemyname30"},
        {rider(Rider::Points, 1), "enemypoints1"},
        {rider(Rider::Bike, 12), "enemybike12"},
        {rider(Rider::Number, 29), "enemynumber29"},
        {rider(Rider::Position, 3), "enemyposition3"},
        {enemyList(3), "enemylist3"},
        {gamers(2, 0), "gamers20"},
        {gamers(5, 3), "gamers53"},
        {ghost(6, Ghost::PositionX, 0), "6positionx0"},
        {ghost(6, Ghost::RotationW, 123), "6rotationw123"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, c.text);
}

TEST(KeyTable, NamesAreUniqueAndFound) {
    std::set<std::string_view> seen;
    for (const FixedKey& k : kFixedKeys) {
        // insert reports false in second when the name is already in the set, which exposes a
        // duplicate.
        EXPECT_TRUE(seen.insert(k.name).second) << k.name;
        // Comparing addresses shows that the lookup returns the table's own entry, not merely one
        // that looks equal.
        EXPECT_EQ(findFixedKey(k.name), &k);
    }
    EXPECT_EQ(findFixedKey("nosuchkey"), nullptr);
    // The one fixed key with a number is the player's own league name, which the builder makes too.
    EXPECT_EQ(findFixedKey(rider(Rider::Name, 30))->kind(), KeyKind::String);
}

TEST(KeyTable, KindsAndFirstValues) {
    struct Case {
        const char* name;
        KeyKind kind;
        KeyOrigin origin;
    };
    const Case cases[] = {
        {"reaction", KeyKind::Float, KeyOrigin::FirstRun},
        {"besttime4manual", KeyKind::Float, KeyOrigin::FirstRun},
        {"myname", KeyKind::String, KeyOrigin::FirstRun},
        {"lastday", KeyKind::String, KeyOrigin::FirstTime},
        {"coins", KeyKind::Int, KeyOrigin::Absent},
        {"totalwheelies", KeyKind::Float, KeyOrigin::Absent},
        {"Switch", KeyKind::Int, KeyOrigin::Absent},
        {"myposition", KeyKind::Int, KeyOrigin::FirstTime},
        {"dailyrecord", KeyKind::Float, KeyOrigin::Absent},
    };
    for (const Case& c : cases) {
        const FixedKey* k = findFixedKey(c.name);
        // A missing name gives null, so the test must stop here before the entry is read.
        ASSERT_TRUE(k) << c.name;
        EXPECT_EQ(k->kind(), c.kind) << c.name;
        EXPECT_EQ(k->origin, c.origin) << c.name;
    }
    // std::get throws when the stored alternative is another type, so these lines check the type
    // of the first value along with its amount.
    EXPECT_EQ(std::get<float>(findFixedKey("besttime8")->first), 666.0f);
    EXPECT_EQ(std::get<std::int32_t>(findFixedKey("myposition")->first), 30);
    EXPECT_TRUE(findFixedKey("varit")->presence);
    EXPECT_FALSE(findFixedKey("coins")->presence);
}
