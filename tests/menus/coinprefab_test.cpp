#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "game/menus/coinprefab.h"
#include "tests/support/fixed_steps.h"

using namespace ks;
using namespace ks::test;

namespace {

// Writes its object's world x and y after each frame's steps, so the last frame of a pop-up is seen too.
struct PlaceLog : Component {
    KS_COMPONENT(PlaceLog)
    std::vector<Vec3>* places = nullptr;
    void update() override { places->push_back(transform().position()); }
};
void PlaceLog::describe(Describe<PlaceLog>& d) {
    d.name("PlaceLog");
}

// A canvas with one pop-up under it, its fields set as its creator sets them.
struct PopupScene {
    PopupScene(float mytime, float maxtime, int move, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1)) {
        world.build([&] {
            Object& canvas = world.create("Canvas");
            Object& o = world.create("popup", &canvas.transform());
            o.transform().setLocalEulerAngles(euler);
            o.transform().setLocalScale(scale);
            auto& p = o.addComponent<coinprefab>();
            o.addComponent<PlaceLog>().places = &places;
            popup = &o;
            life = &p;
        });
        life->mytime = mytime;
        life->maxtime = maxtime;
        life->move = move;
    }
    /// Fixed steps until the pop-up is gone (at most `limit`).
    int stepsToRemoval(int limit = 5000) {
        Handle<Object> h(popup);
        int n = 0;
        while (h && n < limit) {
            steps(world, 1);
            ++n;
        }
        return n;
    }

    World world;
    Object* popup = nullptr;
    coinprefab* life = nullptr;
    std::vector<Vec3> places;
};

TEST(coinprefab, LivesUntilTheStepInWhichItsCountPassesTheLimit) {
    struct Case {
        float mytime;
        float maxtime;
        int life;
    };
    const Case cases[] = {
        {0.0f, 50.0f, 51},       // a plain pop-up
        {-100.0f, 50.0f, 151},   // a launch verdict
        {-1500.0f, 50.0f, 1551}, // the welcome message and the race banner
        {0.0f, 200.0f, 201},     // a longer limit
        {50.0f, 50.0f, 1},       // already at the limit: gone in its first step
        {80.0f, 50.0f, 1},       // past the limit
        {-0.5f, 50.0f, 51},      // a fraction: the smallest whole number of steps past the limit
    };
    for (const Case& c : cases) {
        PopupScene s(c.mytime, c.maxtime, 0);
        EXPECT_EQ(s.stepsToRemoval(), c.life) << "mytime " << c.mytime << ", maxtime " << c.maxtime;
    }
}

TEST(coinprefab, SlidesSixUnitsEveryStepOnlyWhenMoveIsOne) {
    struct Case {
        int move;
        float perStep;
    };
    for (Case c : {Case{1, 6.0f}, Case{0, 0.0f}, Case{2, 0.0f}, Case{-1, 0.0f}}) {
        PopupScene s(0.0f, 50.0f, c.move);
        steps(s.world, 10);
        EXPECT_FLOAT_EQ(s.popup->transform().localPosition().x, 10.0f * c.perStep) << "move " << c.move;
    }
}

TEST(coinprefab, TheRaceBannerSlidesInEachOfItsStepsTheLastIncluded) {
    PopupScene s(-1500.0f, 50.0f, 1);
    EXPECT_EQ(s.stepsToRemoval(), 1551);
    ASSERT_EQ(s.places.size(), 1551u);
    EXPECT_FLOAT_EQ(s.places.back().x, 9306.0f);
}

TEST(coinprefab, SlidesAlongItsOwnTurnedXButNotByItsScale) {
    PopupScene s(0.0f, 50.0f, 1, Vec3(0, 0, 90), Vec3(3, 3, 3));
    steps(s.world, 2);
    Vec3 p = s.popup->transform().position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 12.0f, 1e-3f) << "own x points up after a quarter turn about z";
}

TEST(coinprefab, NeitherAgesNorSlidesWhilePaused) {
    PopupScene s(0.0f, 50.0f, 1);
    steps(s.world, 5);
    s.world.setTimeScale(0.0f);
    s.world.advance(3.0f);
    EXPECT_EQ(s.life->mytime, 5.0f);
    EXPECT_FLOAT_EQ(s.popup->transform().localPosition().x, 30.0f);
    s.world.setTimeScale(1.0f);
    EXPECT_EQ(s.stepsToRemoval(), 46) << "the rest of its life after the pause";
}

} // namespace
