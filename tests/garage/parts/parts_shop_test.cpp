// The parts shop on the garage scene: the picker's colours and lock chain, a preview and what it
// changes, the buy button's writes, and the fitting that follows when the menu closes.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "game/common/keys.h"
#include "game/garage/parts/partsinfoo.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/parts/selectparts.h"
#include "game/paint/sliderpaintchange.h"
#include "tests/garage/garage_fixture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Green marks the fitted or chosen variant, yellow the other four. The checks compare exactly, so
// these must equal the shop's own values.
const Vec4 kGreen{0, 1, 0, 1};
const Vec4 kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};

/// A returning player on bike `bike`, owned, with `coins`; `more` sets further keys.
auto owned(int bike, int coins, std::function<void(PreferenceStore&)> more = {}) {
    // Captures by value, because the returned function runs after owned has returned. `more` comes
    // last, so a test can override the keys set here.
    return [=](PreferenceStore& p) {
        p.setInt("varit", 1);
        p.setInt("newplayergarages", 1);
        p.setInt("mopo", bike);
        p.setInt(keys::unlocked(bike), 1);
        p.setInt("coins", coins);
        if (more)
            more(p);
    };
}

// Drives the shop through its buttons' bindings and reads back what it shows. Slots and variants
// count from 1 as in the object names, while the children of a holder count from 0, so variant n
// is child n - 1.
struct Shop : GarageScene {
    using GarageScene::GarageScene;

    // The click runs the bindings without a frame, so whatever the shop delays has not happened
    // when this returns.
    void openSlot(int slot) {
        click("openpartsmenu");
        click("slotbutton" + std::to_string(slot));
    }
    void closeMenu() {
        // Searched under the parts menu, so an object of the same name elsewhere cannot be picked
        // by mistake.
        Object& close = world.require("partsmenu").transform().find("closebutton")->object();
        runCalls(world, close.requireComponent<Button>().onClick);
    }
    Object& variantButton(int n) { return world.require("buyparts" + std::to_string(n)); }
    Vec4 colourOf(int n) { return variantButton(n).requireComponent<Image>().colour; }
    bool enabled(int n) { return variantButton(n).requireComponent<Button>().interactable; }
    Transform& holder(int slot) { return world.require("parts" + std::to_string(slot)).transform(); }
    // Gives the index of the first active child, so variant 4 reads as 3, and -1 when nothing is
    // shown. A second active child would go unnoticed.
    int shownChild(int slot) {
        for (int i = 0; i < holder(slot).childCount(); ++i)
            if (holder(slot).child(i).object().activeSelf())
                return i;
        return -1;
    }
    sliderpaintchange& paint() {
        return world.require("savepaintbutton").requireComponent<sliderpaintchange>();
    }
    // Comparing the returned pointers tests for the same material object, not for equal colours.
    std::shared_ptr<Material> materialOf(Object& o) { return o.requireComponent<MeshRenderer>().material(); }
    std::shared_ptr<Material> carbon() { return paint().specialpaints[13]; }
    saveparts& buy() { return world.require("savepartsbutton").requireComponent<saveparts>(); }
};

} // namespace

// Variants 1 and 2 are on offer in every case. Above them the highest paid variant decides: with
// only 4 paid, 3, 4 and 5 are all enabled although 2 and 3 were never bought. The fitted variant
// decides the green one separately, so 4 may be paid while 2 is green.
TEST(PartsShopTest, OpeningASlotColoursTheFittedVariantAndOffersOneAboveTheHighestPaid) {
    struct Case {
        const char* what;
        int fitted; // 0: no key
        std::vector<int> paid;
        int green;
        bool v3, v4, v5;
    };
    const Case cases[] = {
        {"nothing saved", 0, {}, 1, false, false, false},
        {"variant 2 paid", 2, {2}, 2, true, false, false},
        {"variant 3 paid", 3, {2, 3}, 3, true, true, false},
        {"variant 4 paid, 2 fitted", 2, {4}, 2, true, true, true},
        {"carbon paid", 5, {5}, 5, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shop g(owned(3, 100, [&](PreferenceStore& p) {
            // Leaving the key out, instead of saving 0, tests that a slot without a save counts as
            // variant 1.
            if (c.fitted)
                p.setInt(keys::parts(3, 9), c.fitted);
            for (int n : c.paid)
                p.setInt(keys::partsPaid(3, 9, n), 1);
        }));
        g.openSlot(9);
        // An open menu is one moved into place: the panel takes the local position of its target
        // object.
        EXPECT_EQ(g.local("partsmenu2"), g.local("menuparent2"));
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(g.colourOf(n), n == c.green ? kGreen : kYellow) << n;
        EXPECT_TRUE(g.enabled(1));
        EXPECT_TRUE(g.enabled(2));
        EXPECT_EQ(g.enabled(3), c.v3);
        EXPECT_EQ(g.enabled(4), c.v4);
        EXPECT_EQ(g.enabled(5), c.v5);
    }
}

TEST(PartsShopTest, AnotherSlotDisablesWhatTheLastOneOffered) {
    // The payment belongs to slot 9 only, so slot 8 must fall back to offering variants 1 and 2.
    Shop g(owned(3, 100, [](PreferenceStore& p) { p.setInt(keys::partsPaid(3, 9, 5), 1); }));
    g.openSlot(9);
    EXPECT_TRUE(g.enabled(5));
    g.click("slotbutton8");
    EXPECT_FALSE(g.enabled(3));
    EXPECT_FALSE(g.enabled(5));
    EXPECT_EQ(g.colourOf(1), kGreen);
}

// Variant 4 of the rear rim: its child, the rear parts at the wheel, +9 acceleration at the part
// stage, the description on two lines, a price of 0 - and nothing saved.
TEST(PartsShopTest, AChoiceIsAPreviewOfLookDescriptionAndStatistics) {
    Shop g(owned(0, 100));
    // Read before the choice, so the +9 is measured against the stock parts whatever the bike's
    // own figure is.
    int accBefore = g.key("arvoacc");
    g.openSlot(2);
    g.click("buyparts4");
    EXPECT_EQ(g.shownChild(2), 3);
    // paidparts counts slots from 0, so slot 2 sits at index 1. It holds the previewed variant
    // here, although nothing was paid.
    EXPECT_EQ(g.shown().paidparts[1], 4);
    // The statistics key does change during a preview; only the keys for the fitted and the paid
    // part stay unwritten.
    EXPECT_EQ(g.key("arvoacc"), accBefore + 9);
    EXPECT_EQ(g.text("partinfotext"), "Race rear rim\nAcceleration +9");
    EXPECT_EQ(g.world.require("savepartsbutton").transform().child(1).object().requireComponent<Text>().text,
              "0");
    float wheelX = g.world.require("takarenkaanpaikka").transform().position().x;
    // These four holders share the wheel's x, so choosing a rear rim must leave all of them lined
    // up with it.
    for (int slot : {2, 4, 14, 15})
        EXPECT_FLOAT_EQ(g.holder(slot).position().x, wheelX) << slot;
    EXPECT_FALSE(g.world.prefs().hasKey(keys::parts(0, 2)));
    EXPECT_FALSE(g.world.prefs().hasKey(keys::partsPaid(0, 2, 4)));
}

// The price is 0, so the balance only has to be non-negative: 0 coins buys the part and -5 does
// not. The cases also pin the coin text, with 1500 grouped as "1 500", zero shown as empty text
// and the largest int shown without grouping.
TEST(PartsShopTest, TheBuyButtonFitsTheChosenVariantForGood) {
    struct Case {
        const char* what;
        int coins;
        bool fits;
        const char* coinText;
    };
    const Case cases[] = {
        {"some coins", 1500, true, "1 500"},
        {"no coins", 0, true, ""},
        {"the int limit", INT_MAX, true, "2147483647"},
        {"a negative balance", -5, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shop g(owned(3, c.coins, [](PreferenceStore& p) { p.setInt("mopo", 3); }));
        g.openSlot(9);
        g.click("buyparts2");
        g.click("savepartsbutton");
        // A refused purchase writes no key, and a missing key reads as 0.
        EXPECT_EQ(g.key(keys::parts(3, 9)), c.fits ? 2 : 0);
        EXPECT_EQ(g.key(keys::partsPaid(3, 9, 2)), c.fits ? 1 : 0);
        EXPECT_EQ(g.key("coins"), c.coins) << "parts cost nothing";
        if (c.fits) {
            EXPECT_EQ(g.text("coins"), c.coinText);
        }
        // The refresh runs either way: no price, the chosen variant green, variant 3 offered once paid.
        EXPECT_EQ(
            g.world.require("savepartsbutton").transform().child(1).object().requireComponent<Text>().text,
            "");
        EXPECT_EQ(g.colourOf(2), kGreen);
        EXPECT_EQ(g.colourOf(1), kYellow);
        // Variant 3 opens only through the payment for variant 2, so a refused purchase leaves it
        // disabled although variant 2 is green.
        EXPECT_EQ(g.enabled(3), c.fits);
    }
}

// Browsing from 3 to 5 passes the locked bike 4. Buying then has to save the shown bike as the
// selected one and store the part under bike 5, leaving bike 3's slot without a key.
TEST(PartsShopTest, ThePurchasedBikeBecomesTheSelectedOne) {
    Shop g(owned(3, 10, [](PreferenceStore& p) { p.setInt(keys::unlocked(5), 1); }));
    g.click("nextbutton");
    // Two frames, because the showroom builds the next bike and that bike's own start follows.
    g.frame();
    g.frame();
    ASSERT_EQ(g.showroom().mopo, 4) << "bike 4 is locked: the shop is not offered there";
    g.click("nextbutton");
    g.frame();
    g.frame();
    ASSERT_EQ(g.showroom().mopo, 5);
    g.openSlot(1);
    g.click("buyparts2");
    g.click("savepartsbutton");
    EXPECT_EQ(g.key("mopo"), 5);
    EXPECT_EQ(g.key(keys::parts(5, 1)), 2);
    EXPECT_EQ(g.key(keys::parts(3, 1)), 0);
}

// Opening a slot forgets the choice made in another one: the button then does nothing.
TEST(PartsShopTest, TheBuyButtonWaitsForAVariantOfTheOpenSlot) {
    Shop g(owned(3, 10));
    g.click("openpartsmenu");
    // Pressed before any slot or variant is chosen; this must write nothing either.
    g.click("savepartsbutton");
    g.openSlot(1);
    g.click("buyparts3");
    // Variant 3 was chosen for slot 1. If the choice survived the change of slot, the next press
    // would fit it to slot 7.
    g.click("slotbutton7");
    g.click("savepartsbutton");
    for (int slot : {1, 7})
        for (int n = 1; n <= 5; ++n)
            EXPECT_FALSE(g.world.prefs().hasKey(keys::partsPaid(3, slot, n))) << slot << " " << n;
    EXPECT_FALSE(g.world.prefs().hasKey(keys::parts(3, 7)));
    EXPECT_EQ(g.buy().selectedpartsnumber, 0);
}

// Carbon front rim previewed, then the menu closed unbought: 0.15 s later the saved stock rim is
// back with its plain rim colours.
TEST(PartsShopTest, ClosingTheMenuThrowsAnUnboughtPreviewAway) {
    Shop g(owned(3, 10));
    // Lets the fitting that follows the load finish first, so that it cannot run into the preview.
    g.run(0.3f);
    g.openSlot(1);
    g.click("buyparts5");
    // Child 4 is variant 5, the carbon one. The reference is kept because its material must be
    // reset even after the child is hidden.
    Object& rim = g.holder(1).child(4).object();
    EXPECT_EQ(g.materialOf(rim), g.carbon());
    EXPECT_EQ(g.materialOf(g.world.require("vannekehaetu")), g.carbon());
    EXPECT_NE(g.materialOf(g.holder(2).child(0).object()), g.carbon()) << "the rear rim keeps its look";
    g.closeMenu();
    // Longer than the 0.15 s delay, so the fitting from the saved keys has run.
    g.run(0.2f);
    EXPECT_EQ(g.shownChild(1), 0);
    EXPECT_EQ(g.materialOf(rim), g.paint().vanne1material);
    EXPECT_EQ(g.materialOf(g.world.require("vannekehaetu")), g.paint().vanne2material);
    EXPECT_FALSE(g.world.prefs().hasKey(keys::parts(3, 1)));
    EXPECT_EQ(g.shown().paidparts[0], 1) << "the statistics count the fitted rim again";
}

// Slots 1 and 2 are saved as carbon, slots 9 and 11 as plain variants, so one load shows both
// outcomes side by side.
TEST(PartsShopTest, TheFittingShowsCarbonOnlyWhereVariantFiveIsSaved) {
    Shop g(owned(3, 10, [](PreferenceStore& p) {
        p.setInt(keys::parts(3, 1), 5);
        p.setInt(keys::parts(3, 2), 5);
        p.setInt(keys::parts(3, 9), 3);
        p.setInt(keys::parts(3, 11), 4);
    }));
    g.run(0.2f);
    EXPECT_EQ(g.shownChild(1), 4);
    EXPECT_EQ(g.shownChild(2), 4);
    EXPECT_EQ(g.shownChild(9), 2);
    EXPECT_EQ(g.shownChild(11), 3);
    EXPECT_EQ(g.materialOf(g.holder(1).child(4).object()), g.carbon());
    EXPECT_EQ(g.materialOf(g.holder(2).child(4).object()), g.carbon());
    // Slot 4 has no key of its own; its carbon comes from the rear rim saved in slot 2.
    EXPECT_EQ(g.materialOf(g.holder(4).child(0).object()), g.carbon());
    // Slot 11 holds variant 4, one short of carbon, so the chassis must keep a plain material.
    for (Object* o : g.world.findAllWithTag("chassis"))
        EXPECT_NE(g.materialOf(*o), g.carbon()) << o->name();
    for (Object* o : g.world.findAllWithTag("body1"))
        EXPECT_NE(g.materialOf(*o), g.carbon()) << o->name();
}

// A carbon chassis previewed and then a plain one: the chassis gets its own colour back, the special
// paint of the fairings is never touched.
TEST(PartsShopTest, APlainChoiceUndoesCarbonAndKeepsOtherLooks) {
    Shop g(owned(3, 10));
    g.run(0.2f);
    Object& fairing = *g.world.findAllWithTag("body1").front();
    // Puts a special paint on one fairing by hand. A reset that touched more than its own part's
    // carbon would replace it.
    fairing.requireComponent<MeshRenderer>().setMaterial(g.paint().specialpaints[4]);
    g.openSlot(11);
    g.click("buyparts5");
    for (Object* o : g.world.findAllWithTag("chassis"))
        EXPECT_EQ(g.materialOf(*o), g.carbon()) << o->name();
    g.click("buyparts2");
    for (Object* o : g.world.findAllWithTag("chassis"))
        EXPECT_EQ(g.materialOf(*o), g.paint().chassismaterial) << o->name();
    g.openSlot(17);
    // A plain variant in the fairings' own slot: there is no carbon to undo, so the special paint
    // has to stay.
    g.click("buyparts3");
    EXPECT_EQ(g.materialOf(fairing), g.paint().specialpaints[4]);
}

// Carbon fairings land on different meshes by model: bike 8 takes them on all five materials of
// its frame mesh and keeps its body1 meshes, while bike 15 takes them on three named meshes and on
// body1 as well.
TEST(PartsShopTest, CarbonFairingsOfTheFramedAndThePanelledModels) {
    {
        Shop g(owned(8, 10));
        g.run(0.2f);
        // Taken before the choice and compared by position later, which relies on the tag search
        // giving the same order both times.
        std::vector<std::shared_ptr<Material>> before;
        for (Object* o : g.world.findAllWithTag("body1"))
            before.push_back(g.materialOf(*o));
        g.openSlot(17);
        g.click("buyparts5");
        for (auto& m : g.world.require("chassis333").requireComponent<MeshRenderer>().materials)
            EXPECT_EQ(m, g.carbon());
        // The count matters as well: the loop above would also pass on an empty or shortened list.
        EXPECT_EQ(g.world.require("chassis333").requireComponent<MeshRenderer>().materials.size(), 5u);
        std::size_t i = 0;
        for (Object* o : g.world.findAllWithTag("body1"))
            EXPECT_EQ(g.materialOf(*o), before[i++]) << "bike 8 leaves its body1 meshes alone";
    }
    {
        Shop g(owned(15, 10));
        g.run(0.2f);
        g.openSlot(17);
        g.click("buyparts5");
        // Each mesh has its own number of material slots, and carbon must fill them all without
        // changing that number.
        for (auto [name, slots] : {std::pair{"h2r tankki", 3u}, {"h2r etukate", 4u}, {"ksk ninj00", 5u}}) {
            auto& materials = g.world.require(name).requireComponent<MeshRenderer>().materials;
            EXPECT_EQ(materials.size(), slots) << name;
            for (auto& m : materials)
                EXPECT_EQ(m, g.carbon()) << name;
        }
        for (Object* o : g.world.findAllWithTag("body1"))
            EXPECT_EQ(g.materialOf(*o), g.carbon()) << o->name();
    }
}

// The twin-tyred models' extra rim pieces take carbon with the rims and have no plain look to go
// back to; the disc's bolt (child 0 of each disc variant) is no rim piece.
TEST(PartsShopTest, TheExtraRimPiecesOfTheTwinTyredModelsTakeCarbon) {
    for (int bike : {4, 8}) {
        SCOPED_TRACE(bike);
        Shop g(owned(bike, 10));
        g.run(0.2f);
        // The extra piece hangs under the carbon variant's own rim, as child 0 of child 4.
        Object& hub = g.holder(1).child(4).child(0).object();
        Object& second = g.world.require("vannekehaetu2");
        auto before = g.materialOf(second);
        g.openSlot(1);
        g.click("buyparts5");
        EXPECT_EQ(g.materialOf(hub), g.carbon());
        EXPECT_EQ(g.materialOf(second), g.carbon());
        g.click("buyparts2");
        EXPECT_EQ(g.materialOf(second), g.carbon()) << "no plain material is set on it";
        // Shows that the piece did not start out as carbon, so the checks above saw a real change.
        EXPECT_NE(before, g.carbon());
        // The menu is still open, so the slot button is enough to move to the rear rim.
        g.click("slotbutton2");
        g.click("buyparts5");
        // All five disc variants are painted, not just the active one, so a later change of disc
        // still matches the rim.
        for (int v = 0; v < 5; ++v) {
            EXPECT_EQ(g.materialOf(g.holder(4).child(v).child(1).object()), g.carbon()) << v;
            EXPECT_NE(g.materialOf(g.holder(4).child(v).child(0).object()), g.carbon()) << v;
        }
        EXPECT_EQ(g.materialOf(g.holder(2).child(4).child(0).object()), g.carbon());
    }
}

// Goes through 17 slots with 5 variants each. Descriptions must differ within a slot, which the
// set's size of 5 proves; two slots may share a text.
TEST(PartsShopTest, EveryVariantHasADescriptionAndDotsBreakLines) {
    Shop g(owned(0, 10));
    g.click("openpartsmenu");
    for (int slot = 1; slot <= 17; ++slot) {
        g.click("slotbutton" + std::to_string(slot));
        EXPECT_EQ(g.text("partinfotext"), "") << "a new slot clears the description";
        std::set<std::string> seen;
        for (int n = 1; n <= 5; ++n) {
            g.click("buyparts" + std::to_string(n));
            std::string text = g.text("partinfotext");
            EXPECT_FALSE(text.empty()) << slot << " " << n;
            EXPECT_EQ(text.find('.'), std::string::npos) << text;
            seen.insert(text);
        }
        EXPECT_EQ(seen.size(), 5u) << "slot " << slot;
    }
    auto& button = g.world.require("buyparts1").requireComponent<selectparts>();
    // Row 0, column 0 is what variant button 1 reads when its selected slot index is 0. The text
    // is replaced to reach dots in three places.
    g.world.require("partsinfoo").requireComponent<partsinfoo>().partsinfo[0][0] =
        "Two sentences. With 1.5 dots.";
    button.selectedpartis = 0;
    button.tellpartsinfo();
    // Every dot becomes a line break, even the one inside 1.5, and the space after a dot stays at
    // the start of the next line.
    EXPECT_EQ(g.text("partinfotext"), "Two sentences\n With 1\n5 dots\n");
}

// The two operations only scene controls may call, on the named objects they need added to the scene.
TEST(PartsShopTest, TheNamedObjectPreviewAndThePipeFitting) {
    Shop g(owned(0, 10));
    // Builds a holder with only its first child active, which stands for the stock variant. The
    // children are empty objects, enough for checks that look at active states and positions.
    auto holder = [&](const std::string& name, int children) -> Transform& {
        Object& o = g.world.create(name);
        for (int i = 0; i < children; ++i)
            g.world.create("c" + std::to_string(i), &o.transform()).setActive(i == 0);
        return o.transform();
    };
    Transform& pipe = holder("putkenpaikka1", 5);
    Transform& back = holder("WheelBack1", 6);
    Transform& front = holder("WheelFront1", 5);
    Transform& turbo = holder("turbonpaikka", 2);
    // Has no children, as only its position is checked. The x of 7 is expected to change and the y
    // of 1 to stay.
    holder("takahamppi", 0).setPosition(Vec3(7, 1, 2));
    // Makes the pipe start as 10010, so showing variant 3 has to switch off two children and not
    // just the first.
    pipe.child(3).object().setActive(true);
    auto& button = g.world.require("buyparts3").requireComponent<selectparts>();
    // Writes one digit per child, so a single comparison also catches an extra active child.
    auto shown = [](Transform& t) {
        std::string s;
        for (int i = 0; i < t.childCount(); ++i)
            s += t.child(i).object().activeSelf() ? '1' : '0';
        return s;
    };
    // The button is number 3, so each showparts call below asks for variant 3; on the pipe that is
    // child 2.
    button.selectedpartis = 1;
    button.showparts();
    EXPECT_EQ(shown(pipe), "00100");
    button.selectedpartis = 4;
    button.showparts();
    // This holder has two children, so variant 3 shows child 1 here and not child n - 1.
    EXPECT_EQ(shown(turbo), "01");
    button.selectedpartis = 9;
    button.showparts();
    // With child 0 set apart, the variants start at child 1 and variant 3 is child 3. The front
    // wheel has no such child, so there it is child 2.
    EXPECT_EQ(shown(back), "100100") << "child 0 of the back wheel is left alone";
    EXPECT_EQ(shown(front), "00100");
    float x = g.world.require("takarenkaanpaikka").transform().position().x;
    EXPECT_FLOAT_EQ(back.position().x, x);

    g.buy().loadparts();
    // No pipe was saved, so loading goes back to variant 1 and drops the preview.
    EXPECT_EQ(shown(pipe), "10000");
    EXPECT_FLOAT_EQ(g.world.require("takahamppi").transform().position().x, x);
    EXPECT_FLOAT_EQ(g.world.require("takahamppi").transform().position().y, 1);
}
