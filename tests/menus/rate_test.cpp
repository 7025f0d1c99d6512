/*
 * Runs the rating prompt and the social popup in small worlds of their own, where NullWebPages
 * collects the opened addresses in opened. A rate scene has a fixed order: the test fills the
 * preferences, start() builds the prompt and runs one step, and the prompt has then either moved
 * to the origin or been removed. Closing is followed by another step before the handle is checked.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "game/menus/rate.h"
#include "game/menus/socialmainos.h"
#include "services/web_pages/null_web_pages.h"
#include "tests/support/fixed_steps.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

namespace {

const WebAddresses kPages{"https://store.test/kickstand", "https://social.test/kickstand"};

// A canvas with the rating prompt parked off screen, over a saved game the test fills first.
struct PromptScene {
    explicit PromptScene(bool withPages = true) {
        if (withPages)
            pages = &world.addSystem(std::make_unique<NullWebPages>(kPages));
    }
    // Preferences must be in place before this call, since the tests read the prompt's choice
    // right after its single step.
    void start() {
        world.build([&] {
            Object& canvas = world.create("Canvas");
            Object& p = world.create("ratemenu", &canvas.transform());
            p.transform().setLocalPosition(Vec3(9990, 0, 0));
            prompt = &p.addComponent<rate>();
            handle = Handle<Object>(p);
        });
        steps(world, 1);
    }
    // The handle turns false once the object is removed, so it is tested first and the position is
    // not read through a dead handle.
    bool shown() const { return handle && handle->transform().localPosition() == Vec3(0); }
    bool gone() const { return !handle; }

    World world;
    // Stays null when the scene is made with withPages false.
    NullWebPages* pages = nullptr;
    rate* prompt = nullptr;
    Handle<Object> handle;
};

TEST(rate, ShowsOnceAfterTheWheeliesPassFiftyThousand) {
    struct Case {
        float wheelies;
        int israted;
        bool shown;
    };
    // The limit is strict: 50000 itself does not show the prompt. Floats near 50000 are 1/256
    // apart, so 50000.004f is stored as 50000.00390625, the very next value. An israted of 1 or 2
    // keeps the prompt away however large the distance.
    const Case cases[] = {
        {0.0f, 0, false},  {50000.0f, 0, false}, {50000.004f, 0, true},
        {1.0e9f, 0, true}, {60000.0f, 1, false}, {60000.0f, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wheelies << " metres, israted " << c.israted);
        PromptScene s;
        s.world.prefs().setFloat("totalwheelies", c.wheelies);
        s.world.prefs().setInt("israted", c.israted);
        s.start();
        EXPECT_EQ(s.shown(), c.shown);
        EXPECT_EQ(s.gone(), !c.shown);
        // Showing the prompt already saves israted as 1, before the player answers; otherwise the
        // saved value stays, so 2 remains 2.
        EXPECT_EQ(s.world.prefs().getInt("israted"), c.shown ? 1 : c.israted);
    }
}

TEST(rate, RatingOpensTheStorePageAndClosingDoesNot_AndNeitherBringsThePromptBack) {
    for (bool rates : {true, false}) {
        PromptScene s;
        s.world.prefs().setFloat("totalwheelies", 80000.0f);
        s.start();
        ASSERT_TRUE(s.shown());
        EXPECT_EQ(s.prompt->myaddress, kPages.storePage);
        if (rates)
            s.prompt->openmylink();
        else
            s.prompt->killme();
        steps(s.world, 1);
        EXPECT_TRUE(s.gone());
        EXPECT_EQ(s.pages->opened,
                  rates ? std::vector<std::string>{kPages.storePage} : std::vector<std::string>{});
        // Only israted is carried into the second scene. The distance is again above the limit, so
        // the flag alone must hold the prompt back.
        PromptScene again;
        again.world.prefs().setFloat("totalwheelies", 80000.0f);
        again.world.prefs().setInt("israted", s.world.prefs().getInt("israted"));
        again.start();
        EXPECT_TRUE(again.gone());
    }
}

TEST(rate, WithoutTheWebPageServiceRatingWarnsAndStillCloses) {
    LogCapture log;
    PromptScene s(false);
    s.world.prefs().setFloat("totalwheelies", 80000.0f);
    s.start();
    ASSERT_TRUE(s.shown());
    s.prompt->openmylink();
    steps(s.world, 1);
    EXPECT_TRUE(s.gone());
    EXPECT_EQ(log.count("no web-page service"), 1);
    EXPECT_TRUE(log.errors().empty());
}

TEST(socialmainos, OpensTheSocialPageAndStaysUntilClosed) {
    World world;
    auto& pages = world.addSystem(std::make_unique<NullWebPages>(kPages));
    socialmainos* popup = nullptr;
    world.build([&] { popup = &world.create("socialmainos").addComponent<socialmainos>(); });
    Handle<Object> h(popup->object());
    steps(world, 1);
    popup->openaddress();
    popup->openaddress();
    steps(world, 1);
    EXPECT_TRUE(h);
    EXPECT_EQ(pages.opened, (std::vector<std::string>{kPages.socialPage, kPages.socialPage}));
    popup->closee();
    steps(world, 1);
    EXPECT_FALSE(h);
    // Two calls opened the page twice, and closing adds no third opening.
    EXPECT_EQ(pages.opened.size(), 2u);
}

} // namespace
