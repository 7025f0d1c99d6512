/*
 * Checks how 2D box and circle colliders turn size, radius, offset and transform scale into a
 * solid shape. The tests use a fresh scene with a slab whose top is at y = 0, step the world, and
 * read the height where a body ends up; that height stands in for the shape, which is not
 * inspected directly. Sizes are plain fields written without a call, so a change made between
 * steps has to be picked up by the steps that follow.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/physics2d/fixture.h"
#include "tests/support/log_capture.h"

using namespace ks;
using ks::test::LogCapture;
using ks::test::Physics2DScene;

TEST(Collider2D, ShapesRestOnTheGroundAtTheirScaledSize) {
    struct Case {
        const char* what;
        bool circle;
        Vec2 size;
        float radius;
        Vec3 scale;
        Vec2 offset;
        float restingY;
    };
    const Case cases[] = {
        {"unit box", false, {1.0f, 1.0f}, 0.0f, {1, 1, 1}, {0, 0}, 0.5f},
        {"tall box", false, {1.0f, 3.0f}, 0.0f, {1, 1, 1}, {0, 0}, 1.5f},
        {"scaled box", false, {1.0f, 1.0f}, 0.0f, {1, 2, 1}, {0, 0}, 1.0f},
        {"offset box", false, {1.0f, 1.0f}, 0.0f, {1, 1, 1}, {0, -0.5f}, 1.0f},
        {"circle", true, {}, 0.25f, {1, 1, 1}, {0, 0}, 0.25f},
        {"circle scaled by the larger axis", true, {}, 0.25f, {2, 1, 1}, {0, 0}, 0.5f},
    };
    for (const Case& c : cases) {
        Physics2DScene s;
        s.ground();
        Object* o = nullptr;
        s.world.build([&] {
            o = &s.world.create("shape");
            o->transform().setPosition(Vec3(0.0f, 4.0f, 0.0f));
            o->transform().setLocalScale(c.scale);
            // Left free to turn, the 3 m tall box could tip over and rest at half its width, 0.5
            // instead of 1.5.
            o->addComponent<Rigidbody2D>().freezeRotation = true;
            if (c.circle) {
                auto& circle = o->addComponent<CircleCollider2D>();
                circle.radius = c.radius;
                circle.offset = c.offset;
            } else {
                auto& box = o->addComponent<BoxCollider2D>();
                box.size = c.size;
                box.offset = c.offset;
            }
        });
        s.steps(250);
        EXPECT_NEAR(o->transform().position().y, c.restingY, 0.02f) << c.what;
    }
}

TEST(Collider2D, ResizedAtRunTimeTakesTheNewSize) {
    Physics2DScene s;
    s.ground();
    Object& o = s.box("crate", {0.0f, 0.5f}, {1.0f, 1.0f}, BodyType2D::Dynamic);
    s.steps(20);
    // Grown about its centre at y = 0.5, the box now reaches down to -1.0, so the contact has to
    // lift it by 1 m.
    o.requireComponent<BoxCollider2D>().size = {1.0f, 3.0f};
    s.steps(150);
    EXPECT_NEAR(o.transform().position().y, 1.5f, 0.02f);
}

TEST(Collider2D, ChildColliderMovesWithItsParentsBody) {
    Physics2DScene s;
    s.ground();
    Object* root = nullptr;
    Object* wheel = nullptr;
    s.world.build([&] {
        root = &s.world.create("bike");
        root->transform().setPosition(Vec3(0.0f, 3.0f, 0.0f));
        // The round wheel sits 1 m below the root, so a body free to turn would topple and neither
        // height would hold.
        root->addComponent<Rigidbody2D>().freezeRotation = true;
        wheel = &s.world.create("wheel", &root->transform());
        wheel->transform().setLocalPosition(Vec3(0.0f, -1.0f, 0.0f));
        wheel->addComponent<CircleCollider2D>().radius = 0.5f;
    });
    s.steps(200);
    EXPECT_EQ(wheel->requireComponent<CircleCollider2D>().attachedRigidbody(),
              root->getComponent<Rigidbody2D>());
    EXPECT_NEAR(root->transform().position().y, 1.5f, 0.02f) << "the wheel carries the body";
    EXPECT_NEAR(wheel->transform().position().y, 0.5f, 0.02f);
}

TEST(Collider2D, BadSizesAreReportedAndCollideWithNothing) {
    struct Case {
        const char* what;
        bool circle;
        Vec2 size;
        float radius;
    };
    const Case cases[] = {
        {"zero width", false, {0.0f, 1.0f}, 0.0f},  {"negative height", false, {1.0f, -1.0f}, 0.0f},
        {"not a number", false, {NAN, 1.0f}, 0.0f}, {"zero radius", true, {}, 0.0f},
        {"negative radius", true, {}, -0.5f},
    };
    for (const Case& c : cases) {
        // A new capture for each case starts the count at zero, and declaring it before the scene
        // keeps it alive for as long as the scene can log.
        LogCapture logs;
        Physics2DScene s;
        s.ground();
        Object* o = nullptr;
        s.world.build([&] {
            o = &s.world.create("bad");
            o->transform().setPosition(Vec3(0.0f, 2.0f, 0.0f));
            o->addComponent<Rigidbody2D>();
            if (c.circle)
                o->addComponent<CircleCollider2D>().radius = c.radius;
            else
                o->addComponent<BoxCollider2D>().size = c.size;
        });
        s.steps(100);
        Vec3 p = o->transform().position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
        EXPECT_LT(p.y, -5.0f) << c.what << ": it falls through the ground";
        // The bad size stays in place for 100 steps, yet it is reported once and not once per
        // step.
        EXPECT_EQ(logs.count("on 'bad' has a zero, negative or unreadable size"), 1) << c.what;
    }
}

TEST(Collider2D, BadSizeFixedLaterStartsColliding) {
    Physics2DScene s;
    s.ground();
    Object& o = s.box("crate", {0.0f, 1.0f}, {0.0f, 0.0f}, BodyType2D::Dynamic);
    // Two steps are 0.04 s, so the crate drops under 2 cm and is still above the slab when its
    // size becomes valid. A long wait here would let it fall through first.
    s.steps(2);
    o.requireComponent<BoxCollider2D>().size = {1.0f, 1.0f};
    s.steps(150);
    EXPECT_NEAR(o.transform().position().y, 0.5f, 0.02f);
}
