// Special paints and stickers in the built garage: which pieces of which bike take a paint, the
// carbon fairings' refusal, the stickers' children and the saved choice shown again on a load.
#include <gtest/gtest.h>

#include "game/common/keys.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

namespace {

// The bike number is stored first and `more` runs after it, so a test can add keys for that bike
// or even override the choice.
PaintShop onBike(int bike, std::function<void(PreferenceStore&)> more = {}) {
    return PaintShop([bike, more](PreferenceStore& p) {
        p.setInt("mopo", bike);
        if (more)
            more(p);
    });
}

} // namespace

TEST(SpecialPaint, PaintsTheBodyPiecesOfEachBike) {
    struct Case {
        int bike;
        bool bodyPainted;
        const char* onlyPiece;
    } cases[] = {{0, true, nullptr}, {3, true, nullptr}, {8, false, "chassis333"}, {15, true, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE("bike " + std::to_string(c.bike));
        PaintShop g = onBike(c.bike);
        g.click("selectbodypaint");
        g.click("selectpainta5");
        // Paints are compared by address: a piece counts as painted only when it holds this very
        // material, not a copy with the same look.
        const Material* five = g.editor().specialpaints[5].get();
        EXPECT_EQ(g.editor().specialpaint, 5);
        EXPECT_FALSE(g.panelOn());
        auto bodies = g.world.findAllWithTag("body1");
        // Without this an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(bodies.empty());
        for (Object* o : bodies)
            if (o->getComponent<MeshRenderer>()) {
                // Tests both ways: on bike 8 a tagged piece that did take the paint fails too.
                EXPECT_EQ(g.firstMaterial(*o) == five, c.bodyPainted) << o->name();
            }
        if (c.onlyPiece) {
            // Comparing whole vectors pins the slot count as well: exactly five slots, each
            // holding paint five.
            EXPECT_EQ(g.materialsOf(g.world.require(c.onlyPiece)), std::vector<const Material*>(5, five));
        }
        if (c.bike == 15) {
            const std::pair<const char*, std::size_t> pieces[] = {
                {"h2r tankki", 3}, {"h2r etukate", 4}, {"ksk ninj00", 5}};
            for (auto [piece, slots] : pieces)
                EXPECT_EQ(g.materialsOf(g.world.require(piece)), std::vector<const Material*>(slots, five))
                    << piece;
        }
    }
}

TEST(SpecialPaint, PlainPaintBringsTheSlidersBackAndPaintsOnlyTheBody) {
    PaintShop g;
    g.click("selectbodypaint");
    g.click("selectpainta3");
    g.click("selectchassispaint");
    Object& body = *g.world.findAllWithTag("body1").front();
    // The body wears special paint 3 at this point. Choosing plain paint for the chassis resets
    // specialpaint to 0 but must leave this material on the body; only the second press, with the
    // body chosen, swaps it for bodymaterial.
    const Material* before = g.firstMaterial(body);
    g.click("plainpaint");
    EXPECT_TRUE(g.panelOn());
    EXPECT_EQ(g.editor().specialpaint, 0);
    EXPECT_EQ(g.firstMaterial(body), before) << "the chassis is chosen: the body keeps its paint";
    g.click("selectbodypaint");
    g.click("plainpaint");
    EXPECT_EQ(g.firstMaterial(body), g.editor().bodymaterial.get());
}

TEST(SpecialPaint, CarbonFairingsRefuseItButTheChoiceIsRecorded) {
    PaintShop g([](PreferenceStore& p) { p.setInt(keys::parts(0, 17), 5); });
    g.editor().partnumber = 3;
    Object& body = *g.world.findAllWithTag("body1").front();
    const Material* before = g.firstMaterial(body);
    g.editor().call("ispaint5");
    EXPECT_EQ(g.popups(), std::vector<std::string>{"Cant paint carbon fairings"});
    EXPECT_FALSE(g.panelOn());
    EXPECT_EQ(g.firstMaterial(body), before);
    EXPECT_EQ(g.editor().specialpaint, 5);
    // Plain paint shows the sliders, then hides them again with the same refusal.
    g.editor().call("ispaint0");
    EXPECT_FALSE(g.panelOn());
    EXPECT_EQ(g.popups().size(), 2u);
    // Chosen again so that the last choice before saving is 5 and not plain paint; the refused
    // number is still what gets stored for the bike.
    g.editor().call("ispaint5");
    g.click("savepaintbutton");
    EXPECT_EQ(g.key(keys::paintMopo(0)), 5);
}

// The string has one digit per sticker, the leftmost for sticker 1, so sticker 7 gives 000000100.
// All presses happen in one garage, so each must also switch off the sticker left by the press
// before it.
TEST(Stickers, EachButtonLeavesExactlyItsStickerOn) {
    PaintShop g;
    const std::pair<const char*, const char*> presses[] = {
        {"selectsticker7", "000000100"},
        {"selectsticker3", "001000000"},
        {"selectsticker9", "000000001"},
        {"nosticker", "000000000"},
    };
    for (auto [button, shown] : presses) {
        g.click(button);
        EXPECT_EQ(g.stickers(), shown) << button;
    }
    g.click("selectsticker2");
    g.click("savepaintbutton");
    EXPECT_EQ(g.key(keys::stickerMopo(0)), 2);
}

TEST(Stickers, TheSavedStickerShowsOnLoadAndAgainATenthOfASecondLater) {
    PaintShop g([](PreferenceStore& p) { p.setInt(keys::stickerMopo(0), 4); });
    EXPECT_EQ(g.stickers(), "000100000");
    // Sticker 4 is child 3, as children count from 0. Switching it off by hand separates the two
    // showings: it is still off after 0.05 s and back after 0.15 s, which only a second, delayed
    // showing can explain.
    g.world.require("stickerparent").transform().child(3).object().setActive(false);
    g.run(0.05f);
    EXPECT_EQ(g.stickers(), "000000000");
    g.run(0.1f);
    EXPECT_EQ(g.stickers(), "000100000");
}

// Both runs expect the same result: choice 7 in the editor, its material on the body meshes, and
// no popup.
TEST(SavedPaint, LoadShowsTheSavedSpecialPaintUnlessTheFairingsAreCarbon) {
    for (bool carbon : {false, true}) {
        SCOPED_TRACE(carbon ? "carbon fairings" : "plain fairings");
        PaintShop g = onBike(3, [carbon](PreferenceStore& p) {
            p.setInt(keys::paintMopo(3), 7);
            if (carbon)
                p.setInt(keys::parts(3, 17), 5);
        });
        EXPECT_EQ(g.editor().specialpaint, 7);
        // The load paints the body even on carbon fairings; the paint operation, and its refusal,
        // come only without them (the fitting routine puts the carbon back 0.15 s later).
        for (Object* o : g.world.findAllWithTag("body1"))
            if (o->getComponent<MeshRenderer>()) {
                EXPECT_EQ(g.firstMaterial(*o), g.editor().specialpaints[7].get()) << o->name();
            }
        EXPECT_TRUE(g.popups().empty());
    }
}

TEST(SavedPaint, ABikeNeverPaintedShowsBlackWithNoSpecialPaintAndNoSticker) {
    PaintShop g([](PreferenceStore& p) {
        // The value a first run leaves behind, set here with no colour keys beside it. The absent
        // components show as 0 while alpha is still 1.
        p.setInt("varit", 1);
        p.setInt("mopo", 5);
    });
    for (int s = 0; s <= 4; ++s)
        expectColour(g.editor().surfaceMaterial(s)->colour, Vec4(0, 0, 0, 1));
    EXPECT_EQ(g.editor().specialpaint, 0);
    EXPECT_EQ(g.editor().sticker, 0);
    EXPECT_EQ(g.stickers(), "000000000");
}

TEST(SavedPaint, NumbersOutOfRangeShowNoneWithAWarning) {
    struct Case {
        int paint, sticker;
    } cases[] = {{17, 10}, {-1, -3}, {1000, 99}};
    // Sticker 10 is one past the last of the nine; the other pairs try negative and far larger
    // numbers.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.paint) + "/" + std::to_string(c.sticker));
        // Has to exist before the garage is built, since the saved numbers are read during the
        // load.
        LogCapture log;
        PaintShop g([&](PreferenceStore& p) {
            p.setInt(keys::paintMopo(0), c.paint);
            p.setInt(keys::stickerMopo(0), c.sticker);
        });
        EXPECT_EQ(g.editor().specialpaint, 0);
        EXPECT_EQ(g.editor().sticker, 0);
        EXPECT_EQ(g.stickers(), "000000000");
        for (Object* o : g.world.findAllWithTag("body1"))
            if (o->getComponent<MeshRenderer>()) {
                EXPECT_EQ(g.firstMaterial(*o), g.editor().bodymaterial.get()) << o->name();
            }
        // Runs past the delayed second showing of the saved sticker, which must not bring up a
        // child for a bad number either.
        g.run(0.2f);
        EXPECT_EQ(g.stickers(), "000000000");
        EXPECT_GT(log.count("paintmopo0"), 0);
        EXPECT_GT(log.count("stickermopo0"), 0);
    }
}
