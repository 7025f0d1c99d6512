// The older palette painter on a small stand: a turntable stub "rendercamera", the palette colours,
// the save button with its total, and the pieces of a shown bike tagged as the garage tags them.
#include <gtest/gtest.h>

#include "engine/core/memory_preferences.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/paint/paintcolors.h"
#include "game/paint/savepaint.h"
#include "game/paint/selectpaint.h"

using namespace ks;

namespace {

/// Stands in for the showroom: only the bike index the palette painter reads.
class rendercamera : public Component {
public:
    KS_COMPONENT(rendercamera)
    int mopo = 0;
};

// The type is local to these tests, so code elsewhere can reach the field only through the names
// registered here; both strings must match what the painter asks for.
void rendercamera::describe(Describe<rendercamera>& d) {
    d.name("rendercamera").field("mopo", &rendercamera::mopo);
}

struct Stand {
    explicit Stand(int bike) {
        world.setPrefs(std::make_unique<MemoryPreferences>());
        world.build([&] {
            world.create("rendercamera").addComponent<rendercamera>().mopo = bike;
            colours = &world.create("paintcolors").addComponent<paintcolors>();
            // Colours are numbered from 1, so c1 sits at index 0; `c(n)` below makes the same
            // shift.
            for (int i = 0; i < paintcolors::kColours; ++i)
                colours->rimcolor[static_cast<std::size_t>(i)] =
                    Material::create("c" + std::to_string(i + 1), Vec4(1));
            colours->reff = Material::create("reff", Vec4(1));
            colours->defaultmusta = Material::create("defaultmusta", Vec4(0));
            Object& button = world.create("savepaintbutton");
            // The label is created first, so the total becomes the button's second child.
            world.create("label", &button.transform());
            total = &world.create("total", &button.transform()).addComponent<Text>();
            save = &button.addComponent<savepaint>();
            for (const char* name : {"Steer", "tank", "fender"})
                piece(name, "body1");
            for (const char* name : {"frame", "crossirunko"})
                piece(name, "chassis");
            piece("frontrim", "rim");
        });
        world.frame(0.0f);
    }
    void piece(const char* name, const char* tag) {
        Object& o = world.create(name);
        o.setTag(tag);
        // Both slots start with the same material, so a test can see which slots a colour
        // replaced.
        o.addComponent<MeshRenderer>().materials = {original, original};
    }
    /// A palette button of surface `isrim` and colour `colour`, pressed.
    void press(int isrim, int colour) {
        Object* b = nullptr;
        world.build([&] { b = &world.create("palettebutton"); });
        auto& s = b->addComponent<selectpaint>();
        s.isrim = isrim;
        s.colornumber = colour;
        s.select();
    }
    std::vector<Material*> materialsOf(const char* name) {
        std::vector<Material*> m;
        for (auto& p : world.require(name).requireComponent<MeshRenderer>().materials)
            m.push_back(p.get());
        return m;
    }
    Material* c(int n) { return colours->rimcolor[static_cast<std::size_t>(n - 1)].get(); }

    World world;
    std::shared_ptr<Material> original = Material::create("original", Vec4(0.3f));
    paintcolors* colours = nullptr;
    savepaint* save = nullptr;
    Text* total = nullptr;
};

constexpr int kBody = 0, kRims = 1, kChassis = 2;

} // namespace

TEST(PalettePainter, PricesFollowTheColourAndTheBikesTier) {
    // The three price rows run parallel to this list. The bikes tried are the ends of the tiers: 0
    // to 5, 6 to 9 and 10 to 17.
    const int colours[] = {0, 6, 7, 8, 9, 10, 11};
    const int tier1[] = {5000, 5000, 10000, 15000, 20000, 30000, 40000};
    const int tier2[] = {10000, 10000, 20000, 30000, 40000, 50000, 60000};
    const int tier3[] = {20000, 20000, 40000, 50000, 60000, 80000, 100000};
    const std::pair<std::vector<int>, const int*> tiers[] = {
        {{0, 5}, tier1}, {{6, 9}, tier2}, {{10, 17}, tier3}};
    for (auto& [bikes, prices] : tiers)
        for (int bike : bikes)
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(savepaint::priceOf(bike, colours[i]), prices[i])
                    << "bike " << bike << " colour " << colours[i];
    // Having no price is not the same as costing zero: choosing 12 leaves the earlier total
    // standing.
    EXPECT_EQ(savepaint::priceOf(3, 12), std::nullopt);
    EXPECT_EQ(savepaint::priceOf(3, 13), std::nullopt);
}

TEST(PalettePainter, TheTotalAddsTheThreeSurfaces) {
    for (auto [bike, expected] : {std::pair{2, "70000"}, std::pair{12, "200000"}}) {
        // Bike 2 pays 20000 for colour 9, 10000 for 7 and 40000 for 11, together 70000. Bike 12 is
        // in the third tier: 60000, 40000 and 100000 make 200000.
        Stand s(bike);
        s.press(kBody, 9);
        s.press(kRims, 7);
        s.press(kChassis, 11);
        EXPECT_EQ(s.total->text, expected) << "bike " << bike;
    }
}

TEST(PalettePainter, ColourTwelveKeepsTheLookAndThePriceButIsRecorded) {
    Stand s(3);
    s.press(kBody, 7);
    EXPECT_EQ(s.total->text, "10000");
    EXPECT_EQ(s.materialsOf("tank").front(), s.c(7));
    s.press(kBody, 12);
    EXPECT_EQ(s.total->text, "10000");
    EXPECT_EQ(s.materialsOf("tank").front(), s.c(7));
    // The rims had no colour yet, so 12 leaves them with their original material.
    s.press(kRims, 12);
    EXPECT_EQ(s.materialsOf("frontrim").front(), s.original.get());
    // Just the 10000 still owed for colour 7, so equality must be enough to buy. The choice lands
    // under bike 0, not 3, because `loadmopo` has not run.
    s.world.prefs().setInt("coins", 10000);
    s.save->savepainttomopo();
    EXPECT_EQ(s.world.prefs().getInt(keys::palette(0, keys::Palette::Body)), 12);
    EXPECT_EQ(s.world.prefs().getInt("coins"), 0) << "coins exactly the total";
}

TEST(PalettePainter, BikeSixTakesListsOfSlots) {
    for (int colour = 1; colour <= 11; ++colour) {
        // Bike 6 gets whole material lists, so the count can change: the tank goes from two slots
        // to three. The colour comes last on the body pieces, fills both slots of `crossirunko`,
        // and replaces only the first slot of `frame`.
        Stand s(6);
        s.press(kBody, colour);
        s.press(kChassis, colour);
        EXPECT_EQ(s.materialsOf("Steer"), (std::vector<Material*>{s.colours->reff.get(), s.c(colour)}));
        EXPECT_EQ(
            s.materialsOf("tank"),
            (std::vector<Material*>{s.colours->reff.get(), s.colours->defaultmusta.get(), s.c(colour)}));
        EXPECT_EQ(s.materialsOf("crossirunko"), (std::vector<Material*>{s.c(colour), s.c(colour)}));
        EXPECT_EQ(s.materialsOf("frame"), (std::vector<Material*>{s.c(colour), s.original.get()}));
    }
}

TEST(PalettePainter, TooFewCoinsBuyNothing) {
    Stand s(4);
    s.press(kBody, 8);
    // One coin short of the 15000 for colour 8. A refused purchase writes neither the palette key
    // nor `mopo`, and leaves the price standing.
    s.world.prefs().setInt("coins", 14999);
    s.save->savepainttomopo();
    EXPECT_EQ(s.world.prefs().getInt("coins"), 14999);
    EXPECT_FALSE(s.world.prefs().hasKey(keys::palette(0, keys::Palette::Body)));
    EXPECT_FALSE(s.world.prefs().hasKey("mopo"));
    EXPECT_EQ(s.save->prize, 15000);
    EXPECT_EQ(s.total->text, "15000");
}

TEST(PalettePainter, APurchaseAfterLoadingRewritesTheStoredChoicesForFree) {
    Stand s(9);
    s.world.prefs().setInt(keys::palette(9, keys::Palette::Rim), 4);
    s.world.prefs().setInt(keys::palette(9, keys::Palette::Chassis), 11);
    s.press(kBody, 10);
    // Loading drops the body colour pressed before it, worth 50000, and takes up the stored rim 4
    // and chassis 11 without charging for them. The total is therefore 0, and the save goes
    // through with no coins at all, writing the stored pair back under bike 9.
    s.save->loadmopo();
    EXPECT_EQ(s.total->text, "0");
    EXPECT_EQ(s.save->savedbody, 0);
    s.save->savepainttomopo();
    EXPECT_EQ(s.world.prefs().getInt("coins"), 0);
    EXPECT_EQ(s.world.prefs().getInt(keys::palette(9, keys::Palette::Rim)), 4);
    EXPECT_EQ(s.world.prefs().getInt(keys::palette(9, keys::Palette::Chassis)), 11);
    EXPECT_EQ(s.world.prefs().getInt("mopo"), 9);
    // Clearing forgets the rim choice but not the bike it belongs to.
    s.save->clear();
    EXPECT_EQ(s.save->savedrim, 0);
    EXPECT_EQ(s.save->mopo, 9);
}

TEST(PalettePainter, APurchaseBeforeAnyLoadIsForBikeZero) {
    Stand s(7);
    s.press(kChassis, 3);
    s.world.prefs().setInt("coins", 50000);
    // The price follows the bike on the turntable, the key does not: colour 3 costs 10000 for bike
    // 7, leaving 40000 of 50000, but with no load before it the save's own bike number is still 0,
    // so the choice is recorded there.
    s.save->savepainttomopo();
    EXPECT_EQ(s.world.prefs().getInt(keys::palette(0, keys::Palette::Chassis)), 3);
    EXPECT_EQ(s.world.prefs().getInt("mopo"), 0);
    EXPECT_EQ(s.world.prefs().getInt("coins"), 40000);
}
