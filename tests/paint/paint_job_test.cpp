// A whole paint job: painted in the garage, saved, and shown on the ride's bike; and every name the
// paint shop reaches across folders stands in the garage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "game/common/keys.h"
#include "game/ride/bikespawn.h"
#include "tests/paint/paint_fixture.h"
#include "tests/support/temp_dir.h"

using namespace ks;
using namespace ks::test;
using keys::Surface;

TEST(PaintJob, TheRideBikeShowsWhatTheGarageSaved) {
    PaintShop g([](PreferenceStore& p) { p.setInt("mopo", 4); });
    // Values are in slider order, red, blue, green, so the chassis stroke (0.9, 0.1, 0.2) is
    // expected on the ride as (0.9, 0.2, 0.1). The body has no stroke because it gets a special
    // paint instead.
    const std::pair<const char*, Vec3> strokes[] = {
        {"selectchassispaint", Vec3(0.9f, 0.1f, 0.2f)},
        {"selectvanne1paint", Vec3(0.1f, 0.8f, 0.7f)},
        {"selectvanne2paint", Vec3(0.3f, 0.3f, 0.9f)},
        {"selectseatpaint", Vec3(0.6f, 0.0f, 0.0f)},
    };
    for (auto [button, rbg] : strokes) {
        g.click(button);
        g.setSliders(rbg.x, rbg.y, rbg.z);
    }
    g.click("selectbodypaint");
    g.click("selectpainta11");
    g.click("selectsticker6");
    g.click("savepaintbutton");
    ASSERT_EQ(g.key("mopo"), 4);

    // Whatever the shared materials show now, the ride tints them again from the save.
    for (int s = 0; s <= 4; ++s)
        g.editor().surfaceMaterial(s)->colour = Vec4(0.5f);
    // The scene changes inside the same world, so the preferences just saved are what the ride
    // starts from.
    g.world.loadSceneNow(content::kRideScene);
    g.world.frame(0.0f);
    g.run(0.5f);
    auto& spawner = g.world.require("bikespawn").requireComponent<bikespawn>();
    // Bike 4 has to be the one spawned, since the colours were saved under its keys.
    ASSERT_EQ(spawner.moponumero, 4);
    expectColour(spawner.chassismaterial->colour, Vec4(0.9f, 0.2f, 0.1f, 1));
    expectColour(spawner.vanne1material->colour, Vec4(0.1f, 0.7f, 0.8f, 1));
    expectColour(spawner.vanne2material->colour, Vec4(0.3f, 0.9f, 0.3f, 1));
    expectColour(spawner.seatmaterial->colour, Vec4(0.6f, 0.0f, 0.0f, 1));
    auto bodies = g.world.findAllWithTag("body");
    ASSERT_FALSE(bodies.empty());
    for (Object* o : bodies)
        if (o->getComponent<MeshRenderer>()) {
            // Special paints are counted from 1 on the buttons and from 0 in the array, so
            // `selectpainta11` is index 10. Comparing pointers shows that this very material was
            // put on, not one that looks alike.
            EXPECT_EQ(g.firstMaterial(*o), spawner.specialpaint[10].get()) << o->name();
        }
    // Sticker 6 is the sixth character, and the string also shows that the other eight are off.
    EXPECT_EQ(g.stickers(), "000001000");
}

TEST(PaintNames, EveryListedObjectAndMemberStandsInTheGarage) {
    PaintShop g;
    for (std::string_view name : paint::kGarageObjects)
        EXPECT_NE(g.world.find(name), nullptr) << name;
    for (std::string_view name : paint::kSliders)
        EXPECT_NE(g.world.require(name).getComponent<Slider>(), nullptr) << name;
    // These members are looked up by name at run time, so a renamed method or field would still
    // compile; this catches it.
    for (const NamedMember& m : paint::kMethodsUsed)
        EXPECT_NE(g.world.require(m.object).requireComponentNamed(m.className).classInfo().method(m.member),
                  nullptr)
            << m.className << "." << m.member;
    for (const NamedMember& m : paint::kFieldsUsed)
        EXPECT_NE(g.world.require(m.object).requireComponentNamed(m.className).classInfo().field(m.member),
                  nullptr)
            << m.className << "." << m.member;
}

// The player's way through the binary: the paint menu, the sliders dragged with the mouse, a sticker,
// the save and the free ride; the saved game at the end holds what was painted.
TEST(PaintJob, PaintedWithTheMouseThroughTheBinary) {
    TempDir dir;
    const std::string folder = dir.path().string();
    std::string script = folder + "/paint.txt";
    // The temporary stream is closed at the end of this statement, so the script is written out
    // before the binary reads it. Each entry starts with its time, and the last, at 1.8, leaves
    // room for the ride to start before the run ends at 3 seconds.
    std::ofstream(script) << "0.3 click openpaintmenu\n"
                             "0.5 click selectbodypaint\n"
                             "0.7 touch 190 235\n0.8 untouch\n"
                             "0.9 touch 380 192\n1.0 untouch\n"
                             "1.1 touch 380 148\n1.2 untouch\n"
                             "1.4 click selectsticker3\n"
                             "1.6 click savepaintbutton\n"
                             "1.8 click gotoplay\n";
    std::string dump = folder + "/dump.json";
    std::string cmd = std::string(KS_KICKSTAND) +
                      " --headless --fast --seconds 3 --set int:newplayergarages=1" + " --data-dir " +
                      folder + " --script " + script + " --dump > " + dump + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::stringstream out;
    out << std::ifstream(dump).rdbuf();
    std::string json = out.str();
    EXPECT_NE(json.find("\"scene\": 1"), std::string::npos) << "the free ride started";
    // A small search instead of a JSON parser: it finds the quoted key, then the next "value"
    // after it, and reads the number behind the colon. The quotes keep a key from matching inside
    // a longer one.
    auto value = [&](const std::string& key) {
        auto at = json.find("\"" + key + "\"");
        EXPECT_NE(at, std::string::npos) << key;
        auto v = json.find("\"value\"", at);
        return std::strtod(json.c_str() + json.find(':', v) + 1, nullptr);
    };
    // Red dragged low, blue and green high.
    EXPECT_LT(value(keys::colour(0, Surface::Body, 1)), 0.3);
    // Mouse positions give no round number, so bounds are checked; component 2 is blue and 3 is
    // green.
    EXPECT_GT(value(keys::colour(0, Surface::Body, 2)), 0.9);
    EXPECT_GT(value(keys::colour(0, Surface::Body, 3)), 0.9);
    EXPECT_EQ(value(keys::stickerMopo(0)), 3);
}
