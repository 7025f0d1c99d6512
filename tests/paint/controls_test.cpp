// The button tint and the sprite cycler on a bare control.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "game/paint/imagechange.h"
#include "game/paint/nappivari.h"

using namespace ks;

namespace {

struct Control {
    Control() {
        world.build([&] {
            own = &world.create("button").addComponent<Image>();
            child = &world.create("icon", &own->transform()).addComponent<Image>();
            // A colour that neither tint uses, so an untouched child can be told from a tinted
            // one.
            child->colour = Vec4(0.2f, 0.3f, 0.4f, 1);
        });
    }
    World world;
    Image* own = nullptr;
    Image* child = nullptr;
};

} // namespace

TEST(nappivari, TintsItsImageAndItsChildOnlyWhenAsked) {
    // Of the values tried, only 1 carries the tint to the child; 2 acts like 0, so the field is
    // not a plain zero-or-not flag.
    for (int childtoo : {0, 1, 2}) {
        SCOPED_TRACE(childtoo);
        Control c;
        auto& n = c.own->object().addComponent<nappivari>();
        n.childtoo = childtoo;
        n.call("clicknow");
        EXPECT_EQ(c.own->colour, Vec4(0.5f, 0.5f, 0.5f, 1));
        EXPECT_EQ(c.child->colour, childtoo == 1 ? Vec4(0.5f, 0.5f, 0.5f, 1) : Vec4(0.2f, 0.3f, 0.4f, 1));
        n.call("clicknow2");
        EXPECT_EQ(c.own->colour, Vec4(1));
        EXPECT_EQ(c.child->colour, childtoo == 1 ? Vec4(1) : Vec4(0.2f, 0.3f, 0.4f, 1));
    }
}

TEST(imagechange, RunsItsFourPicturesInBands) {
    Control c;
    auto start = std::make_shared<Sprite>();
    c.own->sprite = start;
    auto& cycle = c.own->object().addComponent<imagechange>();
    std::shared_ptr<const Sprite> k[4];
    // Separate sprites, compared by pointer, so the picture showing identifies its field.
    for (int i = 0; i < 4; ++i)
        k[i] = std::make_shared<Sprite>();
    cycle.kuva1 = k[0], cycle.kuva2 = k[1], cycle.kuva3 = k[2], cycle.kuva4 = k[3];
    // The picture after each fixed step of the first cycle and the first steps of the next.
    auto expected = [&](int step) -> std::shared_ptr<const Sprite> {
        // The pictures do not run in number order: after the starting sprite come kuva2, kuva4,
        // kuva3, kuva2 again for a long band, then kuva1.
        if (step <= 10)
            return start;
        if (step <= 20)
            return k[1];
        if (step <= 30)
            return k[3];
        if (step <= 40)
            return k[2];
        if (step <= 150)
            return k[1];
        if (step <= 161)
            return k[0];
        return k[1];
    };
    // Running on to 171 covers the wrap: step 162 goes from kuva1 to kuva2, whereas the first
    // cycle kept the starting sprite for its first ten steps.
    for (int step = 1; step <= 171; ++step) {
        c.world.frame(World::kFixedStep);
        ASSERT_EQ(c.own->sprite, expected(step)) << "step " << step;
    }
}

TEST(imagechange, ABandOfZeroShowsTheFirstPictureEveryStep) {
    Control c;
    auto& cycle = c.own->object().addComponent<imagechange>();
    cycle.kuva1 = std::make_shared<Sprite>();
    cycle.kuva2 = std::make_shared<Sprite>();
    // With a zero band `mytime` is back at 0 after each step, so the cycle does not get past
    // kuva1.
    cycle.laskurr = 0;
    for (int step = 0; step < 3; ++step) {
        c.world.frame(World::kFixedStep);
        EXPECT_EQ(c.own->sprite, cycle.kuva1);
        EXPECT_EQ(cycle.mytime, 0.0f);
    }
}
