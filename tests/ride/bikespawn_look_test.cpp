// The saved look on a freshly built bike: variants, carbon, rear wheel, shared colours, special
// paint, sticker, and the refit 0.4 s after the build.
#include <gtest/gtest.h>

#include "spawn_fixture.h"

namespace ks {
namespace {

using test::SpawnScene;

// Bikes 8 and 15 have pieces of their own for paint and carbon and are tested separately; this one
// goes through the common path.
constexpr int kBike = 3;

// Ties a slot number, as passed to fit(), to the scene object whose five children are that slot's
// variants.
struct Holder {
    int slot;
    const char* name;
};
constexpr Holder kSwitchedHolders[] = {{1, "parts1"},       {2, "parts2"},        {3, "parts3"},
                                       {4, "parts4"},       {5, "iskarinpaikka"}, {6, "chassisparent"},
                                       {9, "putkenpaikka"}, {10, "nitronpaikka"}};

// A saved value from 2 to 5 turns on child value - 1, so 3 shows child 2. Anything else, including
// 6 and -2, falls back to the stock child 0.
TEST(BikeSpawnLook, EverySlotShowsItsSavedVariant) {
    struct Case {
        int saved;
        int shown; // child that is on; 0 = stock
    };
    for (Case c :
         {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 3}, Case{5, 4}, Case{6, 0}, Case{-2, 0}}) {
        SpawnScene s;
        s.world.prefs().setInt("mopo", kBike);
        for (Holder h : kSwitchedHolders)
            s.fit(kBike, h.slot, c.saved);
        // Slot 7 is kept out of the table because its holder has just two children, without and
        // with turbo. Any variant above stock, such as 3, turns on the second.
        s.fit(kBike, 7, c.saved);
        s.start();
        for (Holder h : kSwitchedHolders)
            for (int i = 0; i < 5; ++i)
                EXPECT_EQ(s.childOn(h.name, i), i == c.shown)
                    << h.name << " saved " << c.saved << " child " << i;
        bool turbo = c.shown > 0;
        EXPECT_EQ(s.childOn("turbonpaikka", 0), !turbo) << c.saved;
        EXPECT_EQ(s.childOn("turbonpaikka", 1), turbo) << c.saved;
        // The spawner keeps the saved number here, not the child index: 3 stays 3, while 0, -2 and
        // 6 all become 1, the number for stock.
        int expected = c.saved == 0 || c.saved > 5 || c.saved < 0 ? 1 : c.saved;
        EXPECT_EQ(s.spawner->paidparts[0], expected) << c.saved;
    }
}

TEST(BikeSpawnLook, StockBikeShowsNoCarbonAndItsWheelAtTheMarker) {
    SpawnScene s;
    s.world.prefs().setInt("mopo", kBike);
    s.start();
    for (const char* name : {"vannekehaetu", "bodypiece", "chassispiece"})
        EXPECT_EQ(s.materialOf(name), s.stock.get()) << name;
    float marker = s.world.require("takarenkaanpaikka").transform().position().x;
    Transform& wheel = s.world.require("WheelBack").transform();
    // The wheel is moved to the marker along x alone; its own height of 0.3 must survive the move.
    EXPECT_FLOAT_EQ(wheel.position().x, marker);
    EXPECT_NEAR(wheel.localPosition().y, 0.3f, 1e-5f) << "height kept";
    // The carbon and paint tests loop over this tag and would pass without checking anything if no
    // object had it.
    EXPECT_FALSE(s.world.findAllWithTag("body").empty());
}

TEST(BikeSpawnLook, CarbonGoesOnTheNamedRenderersAndTags) {
    SpawnScene s;
    s.world.prefs().setInt("mopo", kBike);
    // 5 is the value that means carbon in these slots: 1 and 2 for the rims, 11 for the chassis
    // and 17 for the fairing.
    for (int slot : {1, 2, 11, 17})
        s.fit(kBike, slot, 5);
    s.start();
    const Material* carbon = s.special[12].get();
    EXPECT_EQ(s.materialOf("vannekehaetu"), carbon);
    // Carbon goes on all five children, also those switched off. parts4 is included although slot
    // 4 was not fitted.
    for (const char* holder : {"parts1", "parts2", "parts4"})
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(s.childMaterial(holder, i), carbon) << holder << " " << i;
    // parts3 belongs to none of the fitted slots, so its material must stay as it was.
    EXPECT_EQ(s.childMaterial("parts3", 0), s.stock.get());
    for (Object* o : s.world.findAllWithTag("body"))
        EXPECT_EQ(o->requireComponent<MeshRenderer>().materialFor(0), carbon);
    EXPECT_EQ(s.materialOf("chassispiece"), carbon);
}

// Guards against carbon spreading: slot 1 by itself must reach parts1 and leave the other rim,
// parts4 and the body alone.
TEST(BikeSpawnLook, CarbonFrontRimAloneLeavesTheRestStock) {
    SpawnScene s;
    s.world.prefs().setInt("mopo", kBike);
    s.fit(kBike, 1, 5);
    s.start();
    EXPECT_EQ(s.childMaterial("parts1", 0), s.special[12].get());
    EXPECT_EQ(s.childMaterial("parts2", 0), s.stock.get());
    EXPECT_EQ(s.childMaterial("parts4", 0), s.stock.get());
    EXPECT_EQ(s.materialOf("bodypiece"), s.stock.get());
}

TEST(BikeSpawnLook, ColoursAreReadAsRedBlueGreenAndCarbonSkipsItsSurface) {
    struct Case {
        int carbonSlot;             // 0: none
        std::array<bool, 5> tinted; // chassis, rim1, rim2, body, seat
    };
    const keys::Surface surfaces[] = {keys::Surface::Chassis, keys::Surface::Rim1, keys::Surface::Rim2,
                                      keys::Surface::Body, keys::Surface::Seat};
    // Carbon on either rim, slot 1 or 2, stops the tint of both rims. Slot 11 stops the chassis
    // and slot 17 the body; the seat is tinted in every case.
    for (Case c : {Case{0, {true, true, true, true, true}}, Case{1, {true, false, false, true, true}},
                   Case{2, {true, false, false, true, true}}, Case{11, {false, true, true, true, true}},
                   Case{17, {true, true, true, false, true}}}) {
        SpawnScene s;
        s.world.prefs().setInt("mopo", kBike);
        // Components 1, 2 and 3 are saved as 0.1, 0.2 and 0.3. The expected colour (0.1, 0.3, 0.2)
        // therefore takes component 3 as green and component 2 as blue.
        for (keys::Surface surface : surfaces)
            for (int component = 1; component <= 3; ++component)
                s.world.prefs().setFloat(keys::colour(kBike, surface, component),
                                         0.1f * static_cast<float>(component));
        if (c.carbonSlot)
            s.fit(kBike, c.carbonSlot, 5);
        s.start();
        for (size_t i = 0; i < 5; ++i) {
            // A surface that is skipped must still hold 0.5 in all four parts, a value none of the
            // saved components could produce.
            Vec4 expected = c.tinted[i] ? Vec4(0.1f, 0.3f, 0.2f, 1.0f) : Vec4(0.5f);
            EXPECT_EQ(s.shared[i]->colour, expected) << "carbon slot " << c.carbonSlot << " surface " << i;
        }
    }
}

// Paint number n uses entry n - 1 of the special materials, so 3 gives special[2].
TEST(BikeSpawnLook, SpecialPaintOnBikesEightAndFifteen) {
    {
        SpawnScene s;
        s.world.prefs().setInt("mopo", 8);
        s.world.prefs().setInt(keys::paintMopo(8), 3);
        s.start();
        EXPECT_EQ(s.materialOf("bodypiece"), s.special[2].get());
        for (int slot = 0; slot < 5; ++slot)
            EXPECT_EQ(s.materialOf("chassis", slot), s.stock.get()) << "the chassis keeps its materials";
    }
    {
        SpawnScene s;
        s.world.prefs().setInt("mopo", 15);
        s.world.prefs().setInt(keys::paintMopo(15), 3);
        s.start();
        // These pieces have several material slots, and the paint must fill every one without
        // changing how many there are.
        for (auto [name, slots] : {std::pair{"h2r tankki", 3}, {"h2r etukate", 4}, {"ksk ninj00", 5}}) {
            auto& r = s.world.require(name).requireComponent<MeshRenderer>();
            ASSERT_EQ(r.materials.size(), static_cast<size_t>(slots)) << name;
            for (auto& m : r.materials)
                EXPECT_EQ(m, s.special[2]) << name;
        }
        for (Object* o : s.world.findAllWithTag("body"))
            EXPECT_EQ(o->requireComponent<MeshRenderer>().materialFor(0), s.special[2].get());
    }
}

// Unlike special paint, which leaves bike 8's chassis alone, the carbon fairing covers all five of
// its material slots.
TEST(BikeSpawnLook, CarbonFairingOnBikesEightAndFifteenCoversTheirPieces) {
    struct Case {
        int bike;
        std::vector<std::pair<const char*, int>> pieces;
    };
    for (const Case& c :
         {Case{8, {{"chassis", 5}}}, Case{15, {{"h2r tankki", 3}, {"h2r etukate", 4}, {"ksk ninj00", 5}}}}) {
        SpawnScene s;
        s.world.prefs().setInt("mopo", c.bike);
        s.fit(c.bike, 17, 5);
        s.world.prefs().setInt(keys::paintMopo(c.bike), 5); // carbon wins over special paint
        s.start();
        // Runs past the refit, which reads the paint again and must not put special[4] over the
        // carbon.
        s.run(0.5f);
        for (auto [name, slots] : c.pieces) {
            auto& r = s.world.require(name).requireComponent<MeshRenderer>();
            EXPECT_EQ(r.materials.size(), static_cast<size_t>(slots)) << name;
            for (auto& m : r.materials)
                EXPECT_EQ(m, s.special[12]) << c.bike << " " << name;
        }
        EXPECT_EQ(s.materialOf("bodypiece"), s.special[12].get()) << c.bike;
    }
}

// Sticker n turns on child n - 1, so 9 shows the last child. 0, 10 and -1 lead to -1, 9 and -2,
// which match no child, and all nine stay off.
TEST(BikeSpawnLook, StickerShowsOnlyForOneToNine) {
    for (int sticker : {0, 1, 4, 9, 10, -1}) {
        SpawnScene s;
        s.world.prefs().setInt("mopo", kBike);
        s.world.prefs().setInt(keys::stickerMopo(kBike), sticker);
        s.start();
        // The refit reads the sticker again, so the check comes after it to cover both passes.
        s.run(0.5f);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(s.childOn("stickerparent", i), i == sticker - 1)
                << "sticker " << sticker << " child " << i;
    }
}

TEST(BikeSpawnLook, RefitAppliesTheLookAgainAfterFourTenths) {
    SpawnScene s;
    s.world.prefs().setInt("mopo", kBike);
    s.start();
    // Changed after the build: the refit reads paint, sticker and colours again, but not the variants.
    s.world.prefs().setInt(keys::paintMopo(kBike), 7);
    s.world.prefs().setInt(keys::stickerMopo(kBike), 2);
    s.world.prefs().setFloat(keys::colour(kBike, keys::Surface::Seat, 1), 1.0f);
    // A variant of 4 would show child 3 if the refit read it; the last check expects child 0 to be
    // on still.
    s.fit(kBike, 3, 4);
    // 0.35 s is just short of the refit and nothing may have changed yet. The next 0.1 s brings
    // the time to 0.45 s, past it.
    s.run(0.35f);
    EXPECT_EQ(s.materialOf("bodypiece"), s.stock.get());
    EXPECT_FALSE(s.childOn("stickerparent", 1));
    s.run(0.1f);
    EXPECT_EQ(s.materialOf("bodypiece"), s.special[6].get());
    EXPECT_TRUE(s.childOn("stickerparent", 1));
    // Only the first component was saved, so green and blue come out as 0 and alpha as 1. Entry 4
    // of the shared materials is the seat.
    EXPECT_EQ(s.shared[4]->colour, Vec4(1, 0, 0, 1));
    EXPECT_TRUE(s.childOn("parts3", 0)) << "the variants come from the build";
}

TEST(BikeSpawnLook, RespawnLookIsCompleteOnTheNewBike) {
    SpawnScene s;
    s.world.prefs().setInt("mopo", kBike);
    s.fit(kBike, 4, 3);
    s.fit(kBike, 17, 5);
    s.world.prefs().setInt(keys::stickerMopo(kBike), 5);
    s.start();
    // The first bike's refit is over by now, so the look found at the end can't come from a timer
    // left over from it.
    s.run(1.0f);
    s.spawner->restartmopo();
    // Gives the new bike time for its own refit, so the checks see the build and the refit
    // together: variant 3 as child 2, sticker 5 as child 4, and the carbon body.
    s.run(0.5f);
    EXPECT_EQ(s.count("mopo"), 1);
    EXPECT_TRUE(s.childOn("parts4", 2));
    EXPECT_FALSE(s.childOn("parts4", 0));
    EXPECT_TRUE(s.childOn("stickerparent", 4));
    EXPECT_EQ(s.materialOf("bodypiece"), s.special[12].get());
}

} // namespace
} // namespace ks
