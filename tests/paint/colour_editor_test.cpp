// The colour editor in the built garage: sliders to materials and keys, surface choice and carbon
// refusals, the save and the load.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/common/keys.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;
using keys::Surface;

namespace {

struct SurfaceCase {
    const char* button;
    int partnumber;
    Surface surface;
};
const SurfaceCase kSurfaces[] = {
    {"selectchassispaint", 0, Surface::Chassis}, {"selectvanne1paint", 1, Surface::Rim1},
    {"selectvanne2paint", 2, Surface::Rim2},     {"selectbodypaint", 3, Surface::Body},
    {"selectseatpaint", 4, Surface::Seat},
};

} // namespace

TEST(ColourEditor, SlidersGoRedBlueGreenIntoKeysAndRedGreenBlueOntoTheMaterial) {
    for (const SurfaceCase& c : kSurfaces) {
        SCOPED_TRACE(c.button);
        PaintShop g;
        g.click(c.button);
        ASSERT_EQ(g.editor().partnumber, c.partnumber);
        // The arguments are red 0.2, blue 0.5, green 0.8. The material takes red, green, blue,
        // hence (0.2, 0.8, 0.5), while key components 1, 2 and 3 keep the slider order.
        g.setSliders(0.2f, 0.5f, 0.8f);
        expectColour(g.editor().surfaceMaterial(c.partnumber)->colour, Vec4(0.2f, 0.8f, 0.5f, 1));
        g.click("savepaintbutton");
        EXPECT_FLOAT_EQ(g.f(keys::colour(0, c.surface, 1)), 0.2f);
        EXPECT_FLOAT_EQ(g.f(keys::colour(0, c.surface, 2)), 0.5f);
        EXPECT_FLOAT_EQ(g.f(keys::colour(0, c.surface, 3)), 0.8f);
    }
}

TEST(ColourEditor, OnlyTheChosenSurfaceChangesAndTheSlidersStayPut) {
    PaintShop g;
    Vec4 bodyBefore = g.editor().bodymaterial->colour;
    g.click("selectchassispaint");
    g.setSliders(1, 0, 0);
    expectColour(g.editor().bodymaterial->colour, bodyBefore);
    // Choosing the seat moves no slider: its first move paints all three current values.
    g.click("selectseatpaint");
    EXPECT_FLOAT_EQ(g.slider("Slider1c"), 1.0f);
    // Moving one slider alone, not through `setSliders`, shows that its handler reads all three:
    // red is still 1 and green still 0 from the chassis, so blue 0.5 gives the seat (1, 0, 0.5).
    // The chassis stays red because it is no longer the chosen surface.
    auto& blue = g.world.require("Slider2c").requireComponent<Slider>();
    blue.value = 0.5f;
    runCalls(g.world, blue.onValueChanged, 0.5f);
    expectColour(g.editor().seatmaterial->colour, Vec4(1, 0, 0.5f, 1));
    expectColour(g.editor().chassismaterial->colour, Vec4(1, 0, 0, 1));
}

TEST(ColourEditor, LoadReadsComponentsOneThreeTwoAndASaveWithoutEditsWritesThemBack) {
    // The preferences are filled before the garage is built, since the editor loads the colours of
    // bike 2 on the way up. Components 1, 2, 3 are saved as 1, 0, 0.5 and drawn as red 1, green
    // 0.5, blue 0.
    PaintShop g([](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setFloat(keys::colour(2, Surface::Chassis, 1), 1.0f);
        p.setFloat(keys::colour(2, Surface::Chassis, 2), 0.0f);
        p.setFloat(keys::colour(2, Surface::Chassis, 3), 0.5f);
        p.setInt("mopo", 2);
        p.setInt(keys::stickerMopo(2), 4);
    });
    expectColour(g.editor().chassismaterial->colour, Vec4(1, 0.5f, 0, 1));
    // The seat has no keys yet, so its components load as 0 and it is drawn black with full alpha.
    expectColour(g.editor().seatmaterial->colour, Vec4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(g.editor().storedchassis1, 1.0f);
    EXPECT_FLOAT_EQ(g.editor().storedchassis3, 0.5f);
    g.click("savepaintbutton");
    EXPECT_FLOAT_EQ(g.f(keys::colour(2, Surface::Chassis, 3)), 0.5f);
    // Saving writes untouched surfaces too: the seat gets its three keys although it was not
    // chosen.
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(g.world.prefs().hasKey(keys::colour(2, Surface::Seat, c))) << c;
    EXPECT_EQ(g.key("mopo"), 2);
    EXPECT_EQ(g.key(keys::paintMopo(2)), 0);
    EXPECT_EQ(g.key(keys::stickerMopo(2)), 4);
}

TEST(ColourEditor, SaveClosesTheMenuAndGivesTheShowroomBack) {
    PaintShop g;
    ASSERT_TRUE(g.panelOn());
    // Zeroed first, so that the 1 found afterwards shows the save at work.
    g.showroom().working = 0;
    g.click("savepaintbutton");
    EXPECT_EQ(g.local("paintmenu"), Vec3(9990, 150, 0));
    EXPECT_FALSE(g.panelOn());
    EXPECT_EQ(g.showroom().working, 1);
    Vec3 pivot = g.world.require("camerapivot").transform().position();
    EXPECT_NEAR(pivot.x, 0.13f, 1e-5f);
    EXPECT_NEAR(pivot.y, -4.8f, 1e-5f);
    EXPECT_NEAR(pivot.z, 40.31f, 1e-4f);
}

TEST(ColourEditor, AnotherBikeOnTheTurntableDropsUnsavedPaint) {
    PaintShop g;
    Vec4 saved = g.editor().bodymaterial->colour;
    g.click("selectbodypaint");
    g.setSliders(0.9f, 0.9f, 0.0f);
    // Going forward and back returns to the bike it began with, whose saved colours are then shown
    // again; the 0.9 was only on the material, not in a key, and is lost.
    g.click("nextbutton");
    g.click("previousbutton");
    expectColour(g.editor().bodymaterial->colour, saved);
    EXPECT_NE(g.f(keys::colour(0, Surface::Body, 1)), 0.9f);
}

namespace {

struct Refusal {
    const char* name;
    std::vector<int> carbonSlots;
    const char* button;
    const char* message; // null: accepted
    // A refused chassis or rim still becomes the current surface; refused fairings leave the
    // seat's 4 in place.
    int partnumberAfter; // starting from the seat
};

} // namespace

TEST(ColourEditor, CarbonSurfacesRefusePaint) {
    // Rims are refused only when slots 1 and 2 are both carbon, so a single carbon rim still
    // accepts paint. Slot 17 blocks the body but not the chassis, and the seat is accepted with
    // all four slots set.
    const Refusal cases[] = {
        {"carbon chassis", {11}, "selectchassispaint", "Cant paint carbon chassis", 0},
        {"one carbon rim: rim 1", {1}, "selectvanne1paint", nullptr, 1},
        {"other carbon rim: rim 2", {2}, "selectvanne2paint", nullptr, 2},
        {"both rims: rim 1", {1, 2}, "selectvanne1paint", "Cant paint carbon rims", 1},
        {"both rims: rim 2", {1, 2}, "selectvanne2paint", "Cant paint carbon rims", 2},
        {"carbon fairings", {17}, "selectbodypaint", "Cant paint carbon fairings", 4},
        {"the seat, everything carbon", {1, 2, 11, 17}, "selectseatpaint", nullptr, 4},
        {"chassis on a carbon body", {17}, "selectchassispaint", nullptr, 0},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        PaintShop g([&](PreferenceStore& p) {
            for (int slot : c.carbonSlots)
                p.setInt(keys::parts(0, slot), 5);
        });
        // Starting from the seat gives a known state, with its button lit and the special-paint
        // buttons as the seat sets them, against which a refusal is compared.
        g.click("selectseatpaint");
        bool buttonsBefore = g.interactable("selectpainta");
        g.click(c.button);
        EXPECT_EQ(g.editor().partnumber, c.partnumberAfter);
        if (c.message) {
            EXPECT_EQ(g.popups(), std::vector<std::string>{c.message});
            EXPECT_FALSE(g.panelOn());
            // The tints and the special-paint buttons stay as the seat left them.
            expectColour(g.tint("selectseatpaint"), Vec4(1, 235.0f / 255, 4.0f / 255, 1));
            EXPECT_EQ(g.interactable("selectpainta"), buttonsBefore);
            // Each press makes one more pop-up.
            g.click(c.button);
            EXPECT_EQ(g.popups().size(), 2u);
        } else {
            EXPECT_TRUE(g.popups().empty());
            EXPECT_TRUE(g.panelOn());
            expectColour(g.tint(c.button), Vec4(1, 235.0f / 255, 4.0f / 255, 1));
        }
    }
}

TEST(ColourEditor, TheRefusalPopUpGoesAwayByItself) {
    PaintShop g([](PreferenceStore& p) { p.setInt(keys::parts(0, 11), 5); });
    g.click("selectchassispaint");
    ASSERT_EQ(g.popups().size(), 1u);
    // A component of this type counts as a pop-up only if it has more than one child, the same
    // test `popups()` uses.
    for (coinprefab* p : g.world.findAllOfType<coinprefab>())
        if (p->transform().childCount() > 1) {
            EXPECT_EQ(p->transform().localPosition(), Vec3(0, -160, 0));
            EXPECT_EQ(&p->transform().parent()->object(), &g.world.require("Canvas"));
        }
    g.run(1.2f);
    EXPECT_TRUE(g.popups().empty());
}

TEST(ColourEditor, OnlyTheBodyEnablesTheSpecialPaintButtonsAndTheTintFollowsTheChoice) {
    PaintShop g;
    // One shop goes through all five surfaces, so each click must also undo the tint of the one
    // before. The seat follows the body in the list, which shows the special-paint buttons being
    // switched off again.
    for (const SurfaceCase& c : kSurfaces) {
        SCOPED_TRACE(c.button);
        g.click(c.button);
        for (const SurfaceCase& other : kSurfaces)
            expectColour(g.tint(other.button), other.button == c.button ? Vec4(1, 235.0f / 255, 4.0f / 255, 1)
                                                                        : Vec4(0.5f, 0.5f, 0.5f, 1));
        bool body = c.partnumber == 3;
        for (const char* b : {"selectpainta", "selectpainta7", "selectpainta12", "selectpainta15"})
            EXPECT_EQ(g.interactable(b), body) << b;
        // Named outside the list: pressable whatever the surface.
        EXPECT_TRUE(g.interactable("selectpainta13"));
    }
}

TEST(ColourEditor, AcceptingTheBodyWithASpecialPaintKeepsTheSlidersHidden) {
    PaintShop g;
    g.click("selectbodypaint");
    g.click("selectpainta5");
    EXPECT_FALSE(g.panelOn());
    // The chassis brings the sliders back; returning to the body hides them again, since the
    // choice of special paint outlives the change of surface.
    g.click("selectchassispaint");
    EXPECT_TRUE(g.panelOn());
    g.click("selectbodypaint");
    EXPECT_FALSE(g.panelOn());
    EXPECT_TRUE(g.interactable("selectpainta"));
}

TEST(ColourEditor, BadSavedColoursAreDrawnClampedAndKeptAsSaved) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float saved[3];
        // What the material shows, in red, green, blue order: saved 2, -1, 0.5 clamp to 1, 0, 0.5
        // and the last two swap, giving (1, 0.5, 0). NaN becomes 0 and the infinities go to the
        // nearest end, so blue is 1 and green 0.
        Vec4 drawn;
    } cases[] = {
        {{2.0f, -1.0f, 0.5f}, Vec4(1, 0.5f, 0, 1)},
        {{nan, inf, -inf}, Vec4(0, 0, 1, 1)},
    };
    for (const Case& c : cases) {
        // The capture has to exist before the shop is built, because the colours are loaded and
        // the warning is logged during that.
        LogCapture log;
        PaintShop g([&](PreferenceStore& p) {
            p.setInt("varit", 1);
            for (int i = 0; i < 3; ++i)
                p.setFloat(keys::colour(0, Surface::Body, i + 1), c.saved[i]);
        });
        expectColour(g.editor().bodymaterial->colour, c.drawn);
        EXPECT_GT(log.count("outside 0-1"), 0);
        g.click("savepaintbutton");
        for (int i = 0; i < 3; ++i) {
            float v = g.f(keys::colour(0, Surface::Body, i + 1));
            // NaN compares unequal to itself, so it needs its own check; the others must come back
            // exactly as saved, not clamped.
            if (std::isnan(c.saved[i]))
                EXPECT_TRUE(std::isnan(v));
            else
                EXPECT_EQ(v, c.saved[i]) << i;
        }
    }
}
