// The 18 ride bike models as templates: the objects, tags and part holders every model carries for the
// fitting of the saved look, the multi-material objects of bikes 8 and 15, and the drive settings the
// table gives each model.
#include <gtest/gtest.h>

#include <set>

#include "content/bike/bike_parts.h"
#include "engine/render/mesh_renderer.h"
#include "game/common/bike_table.h"
#include "tests/bike/models_fixture.h"

namespace ks {
namespace {

using content::bikeModels;

// Checks the bike models by instantiating them into a world and searching the resulting object
// trees by name, tag and component. The fixture registers the content before each test, and its
// make() turns a table index into a resource name and that into a bike. Some tests walk the whole
// table, while others take chosen bikes and compare them with expected looks, slot counts or drive
// settings.
std::string_view resourceOf(int index) {
    return kBikeModelTable[static_cast<size_t>(index)].resource;
}

class BikeModels : public ::testing::Test {
protected:
    World world;
    void SetUp() override { content::registerAll(world); }
    /// A fresh instance; no frame runs, so the drive model never starts outside a ride.
    Object& make(int index) { return world.instantiate(resourceOf(index)); }
};

TEST_F(BikeModels, TableListsTheEighteenModelsInIndexOrder) {
    // An ASSERT, because the loop below indexes bikeModels() up to kBikeCount and would read past
    // the end of a shorter list.
    ASSERT_EQ(bikeModels().size(), static_cast<size_t>(kBikeCount));
    for (int i = 0; i < kBikeCount; ++i) {
        EXPECT_EQ(bikeModels()[static_cast<size_t>(i)].index, i);
        EXPECT_EQ(bikeModels()[static_cast<size_t>(i)].resource, resourceOf(i));
    }
}

TEST_F(BikeModels, EveryModelCarriesTheObjectsTheRideAndTheFittingFind) {
    const char* const named[] = {"Player",       "WheelFront",       "WheelBack",   "AxleFront",
                                 "AxleBack",     "MainBody",         "Steer",       "tuli",
                                 "nitroflame",   "CameraView1",      "CameraView2", "stickerparent",
                                 "vannekehaetu", "takarenkaanpaikka"};
    for (int i = 0; i < kBikeCount; ++i) {
        SCOPED_TRACE(resourceOf(i));
        Object& bike = make(i);
        for (const char* name : named)
            EXPECT_NE(test::findIn(bike, name), nullptr) << name;
        EXPECT_NE(bike.getComponent<BikeControl>(), nullptr);
        Object* rim = test::findIn(bike, "vannekehaetu");
        ASSERT_NE(rim, nullptr);
        EXPECT_NE(rim->getComponent<MeshRenderer>(), nullptr) << "the carbon rim lip is drawn";
        // Only tagged objects that also have a MeshRenderer are collected, so a body tag on an
        // object without one does not satisfy the checks below. One renderer of each tag is
        // enough.
        std::set<std::string> tags;
        for (Object* o : test::descendants(bike))
            if (!o->tag().empty() && o->getComponent<MeshRenderer>())
                tags.insert(o->tag());
        EXPECT_TRUE(tags.count("body")) << "renderers tagged body";
        EXPECT_TRUE(tags.count("chassis")) << "renderers tagged chassis";
    }
}

TEST_F(BikeModels, HoldersHaveOneChildPerVariantWithOnlyTheStockPartShown) {
    struct Holder {
        const char* name;
        int variants;
    };
    const Holder holders[] = {{"parts1", 5},       {"parts2", 5},        {"parts3", 5},
                              {"parts4", 5},       {"iskarinpaikka", 5}, {"chassisparent", 5},
                              {"putkenpaikka", 5}, {"nitronpaikka", 5},  {"turbonpaikka", 2},
                              {"stickerparent", 9}};
    for (int i = 0; i < kBikeCount; ++i) {
        SCOPED_TRACE(resourceOf(i));
        Object& bike = make(i);
        for (const Holder& h : holders) {
            Object* found = test::findIn(bike, h.name);
            ASSERT_NE(found, nullptr) << h.name;
            Transform* holder = &found->transform();
            // The count has to match before the loop asks for child(v). A mismatch ends the whole
            // test, so the holders and bikes after it are not checked.
            ASSERT_EQ(holder->childCount(), h.variants) << h.name;
            bool sticker = std::string(h.name) == "stickerparent";
            for (int v = 0; v < h.variants; ++v) {
                Object& child = holder->child(v).object();
                // Child 0 is expected active and the others inactive. Under stickerparent the
                // expected value is false for each v, child 0 included, so a new bike shows no
                // sticker.
                EXPECT_EQ(child.activeSelf(), !sticker && v == 0) << h.name << " child " << v;
                EXPECT_NE(child.getComponent<MeshRenderer>(), nullptr) << h.name << " child " << v;
            }
        }
    }
}

/// What tells two children of a holder apart on screen: their mesh's size, shape or material.
std::string lookOf(Object& o) {
    auto& r = o.requireComponent<MeshRenderer>();
    // The extents are half sizes, hence the doubling. Including localScale lets two children that
    // share a mesh but differ in scale count as different. Position and rotation are left out, so
    // variants that differ only in those would compare equal.
    Vec3 size = (r.mesh->bounds().extents() * 2.0f) * o.transform().localScale();
    return std::to_string(size.x) + "," + std::to_string(size.y) + "," + std::to_string(size.z) + "," +
           std::to_string(r.mesh->vertexCount()) + "," + r.material()->name;
}

TEST_F(BikeModels, VariantsAndStickersLookDifferentFromEachOther) {
    Object& bike = make(3);
    for (const char* name : {"parts1", "parts2", "parts3", "parts4", "iskarinpaikka", "chassisparent",
                             "putkenpaikka", "nitronpaikka", "turbonpaikka", "stickerparent"}) {
        Object* found = test::findIn(bike, name);
        ASSERT_NE(found, nullptr) << name;
        Transform* holder = &found->transform();
        // The set drops duplicates, so two variants with the same look leave it smaller than the
        // child count: five children with two alike give 4 against 5.
        std::set<std::string> looks;
        for (Transform* c : holder->children())
            looks.insert(lookOf(c->object()));
        EXPECT_EQ(static_cast<int>(looks.size()), holder->childCount()) << name;
    }
}

// Returns the mesh's submesh count, or -1 when the bike has no object of that name. No expected
// count is negative, so the caller's comparison reports a missing object as an ordinary mismatch.
// The check on the materials runs on the way.
int slotsOf(Object& bike, const char* name) {
    Object* o = test::findIn(bike, name);
    if (!o)
        return -1;
    auto& r = o->requireComponent<MeshRenderer>();
    EXPECT_EQ(static_cast<int>(r.materials.size()), r.mesh->submeshCount())
        << name << ": one material a slot";
    return r.mesh->submeshCount();
}

TEST_F(BikeModels, BikesEightAndFifteenCarryTheirMultiMaterialObjects) {
    struct Case {
        int bike;
        const char* name;
        int slots;
    };
    const Case cases[] = {
        {8, "chassis", 5},
        {15, "h2r tankki", 3},
        {15, "h2r etukate", 4},
        {15, "ksk ninj00", 5},
    };
    for (const Case& c : cases) {
        Object& bike = make(c.bike);
        EXPECT_EQ(slotsOf(bike, c.name), c.slots) << resourceOf(c.bike) << " " << c.name;
    }
}

TEST_F(BikeModels, DriveSettingsComeFromTheTable) {
    struct Case {
        int bike;
        float minTop;
        float maxTop;
    };
    // Mopeds and quads crawl, cross and cruiser bikes sit between, sports bikes are fast and the turbine
    // and drag bikes fastest.
    const Case cases[] = {
        {0, 50, 100},   {1, 50, 100},   {2, 50, 100},   {4, 50, 120},   {8, 50, 120},
        {5, 120, 200},  {9, 120, 200},  {3, 200, 320},  {10, 200, 320}, {13, 250, 320},
        {14, 350, 500}, {16, 350, 500}, {17, 350, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(resourceOf(c.bike));
        Object& bike = make(c.bike);
        const BikeSetting& s = bike.requireComponent<BikeControl>().bikeSetting;
        EXPECT_GE(s.LimitForwardSpeed, c.minTop);
        EXPECT_LE(s.LimitForwardSpeed, c.maxTop);
        // Ensures that front() has an element to read and that the loop below makes at least one
        // comparison.
        ASSERT_GE(s.gears.size(), 3u);
        EXPECT_LT(s.gears.front(), 0.0f) << "gear 0 is reverse";
        // Starts at 2 so that gear 1 is not compared with the negative reverse ratio at index 0. A
        // smaller ratio is a taller gear, so the values must fall strictly, and two equal
        // neighbours fail.
        for (size_t g = 2; g < s.gears.size(); ++g)
            EXPECT_LT(s.gears[g], s.gears[g - 1]) << "each gear taller than the last";
        EXPECT_GT(s.maxWheelie, 0.0f);
        EXPECT_GT(s.speedWheelie, 0.0f);
    }
    auto setting = [&](int i) {
        Object& b = make(i);
        BikeSetting s = b.requireComponent<BikeControl>().bikeSetting;
        return s;
    };
    EXPECT_GT(setting(5).maxWheelie, setting(16).maxWheelie)
        << "a cross bike wheelies higher than a drag bike";
    // Stricter than the ranges above: a limit of 350 for bike 17 and 100 for bike 0 would pass
    // there but fails here, as 350 is not above 400.
    EXPECT_GT(setting(17).LimitForwardSpeed, 4.0f * setting(0).LimitForwardSpeed);
}

} // namespace
} // namespace ks
