// The showroom's small pieces, each in a scene of its own objects.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "game/garage/showroom/RTtest.h"
#include "game/garage/showroom/RenderTextureFree.h"
#include "game/garage/showroom/renderpyoritys.h"
#include "game/garage/showroom/showmopot.h"

using namespace ks;

// Two worlds' worth of cases share one scene: `pyorii` is set to 1 on one object and left at its
// default on the other, so a turn applied regardless of the flag would show up on "still".
TEST(RenderpyoritysTest, SpinsHalfADegreePerFrameWhenAsked) {
    World world;
    renderpyoritys *on = nullptr, *off = nullptr;
    world.build([&] {
        on = &world.create("spinning").addComponent<renderpyoritys>();
        on->pyorii = 1;
        off = &world.create("still").addComponent<renderpyoritys>();
    });
    for (int i = 0; i < 4; ++i)
        world.frame(0.05f); // the turn does not depend on the frame's length
    // Four frames of half a degree make 2.0 degrees about y. A turn scaled by the 0.05 s frame
    // would come out far smaller.
    EXPECT_NEAR(on->transform().localEulerAngles().y, 2.0f, 1e-3f);
    EXPECT_NEAR(off->transform().localEulerAngles().y, 0.0f, 1e-4f);
}

TEST(ShowmopotTest, ShowsOneOfTwoChildrenAtRandom) {
    int first = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        World world;
        // Seeding before the build makes the choice repeatable for each seed, whichever step of
        // the first frame draws it.
        world.random().seed(seed);
        Object* o = nullptr;
        world.build([&] {
            o = &world.create("posters");
            o->addComponent<showmopot>();
            world.create("a", &o->transform()).setActive(false);
            world.create("b", &o->transform()).setActive(false);
        });
        world.frame(0.0f);
        bool a = o->transform().child(0).object().activeSelf();
        bool b = o->transform().child(1).object().activeSelf();
        EXPECT_NE(a, b);
        first += a ? 1 : 0;
    }
    // An even choice gives about 20 of 40. The bounds accept 6 to 34, wide enough for chance and
    // narrow enough to catch a choice that is stuck on one child.
    EXPECT_GT(first, 5);
    EXPECT_LT(first, 35);
}

TEST(RTtestTest, SharesTheTextureOfRenderimageEveryRefresh) {
    World world;
    RawImage *source = nullptr, *copy = nullptr;
    world.build([&] {
        source = &world.create("renderimage").addComponent<RawImage>();
        Object& o = world.create("copy");
        copy = &o.addComponent<RawImage>();
        o.addComponent<RTtest>().refresh = 0.5f;
    });
    auto first = Texture::solid(Vec4(1, 0, 0, 1));
    source->texture = first;
    world.frame(0.02f); // starts it: the first copy is due at once, in the next frame's invokes
    world.frame(0.02f);
    EXPECT_EQ(copy->texture, first) << "the same texture, not a copy";
    auto second = Texture::solid(Vec4(0, 1, 0, 1));
    source->texture = second;
    // The refresh interval is 0.5 s: 0.3 s after the first copy the old texture must still stand,
    // and after 0.6 s another copy has fallen due.
    world.advance(0.3f);
    EXPECT_EQ(copy->texture, first);
    world.advance(0.3f);
    EXPECT_EQ(copy->texture, second);
}

// Both forms return a null pointer instead of an empty texture, so a caller has to test the result
// before using it.
TEST(RenderTextureFreeTest, NothingDrawnGivesNoCapture) {
    World world;
    EXPECT_EQ(RenderTextureFree::Capture(world), nullptr);
    EXPECT_EQ(RenderTextureFree::Capture(world, {0, 0, 10, 10}, 2, 3), nullptr);
}
