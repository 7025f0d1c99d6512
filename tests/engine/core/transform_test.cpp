/*
 * Pins down how transforms turn, nest and move, using objects created in a fresh World. Most
 * expectations are small vectors worked out by hand. The test of kept world values instead
 * recomputes them from the local values up the parent chain and compares exactly. Rotations are
 * given as Euler angles in degrees, with forward along +z, right along +x and up along +y.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/world.h"

using namespace ks;

namespace {

// Compares component by component. The default tolerance suits short sums of small numbers;
// callers widen it to 1e-3 for points sent through a chain of parents and back, and to 2e-3 for
// angles read back in degrees.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

} // namespace

TEST(TransformEuler, ConventionsOfTheCourse) {
    struct Case {
        Vec3 euler;
        Vec3 axis;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, kForward, {1, 0, 0}},  // forward turns to the course direction
        {{90, 0, 0}, kForward, {0, -1, 0}}, // pitching down
        {{0, 0, 90}, kRight, {0, 1, 0}},    // rolling left
        {{0, -90, 0}, kForward, {-1, 0, 0}}, {{0, 180, 0}, kRight, {-1, 0, 0}},
    };
    for (const Case& c : cases)
        expectNear(quatFromEuler(c.euler) * c.axis, c.expected);
}

// A quaternion product acts from right to left, so the roll about forward comes first, then the
// pitch about right, then the yaw about up. The dot product must be near +1, so a result with the
// opposite sign fails here although it would be the same rotation.
TEST(TransformEuler, OrderIsZThenXThenY) {
    Quat q = quatFromEuler({30, 40, 50});
    Quat expected = angleAxis(40, kUp) * angleAxis(30, kRight) * angleAxis(50, kForward);
    EXPECT_NEAR(glm::dot(q, expected), 1.0f, 1e-6f);
}

TEST(TransformEuler, ReadBackInZeroTo360) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // Negative angles and angles past a full turn wrap: -10 reads back as 350 and 370 as 10. At a
    // pitch of 90 yaw and roll turn about the same axis, so many pairs fit; {90, 30, 0} expects
    // the turn to be reported as yaw with roll 0.
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 350}}, {{10, 20, 30}, {10, 20, 30}}, {{-45, 0, 0}, {315, 0, 0}},
        {{0, 370, 0}, {0, 10, 0}},  {{0, 90, 0}, {0, 90, 0}},     {{350, 180, 0}, {350, 180, 0}},
        {{90, 30, 0}, {90, 30, 0}}, {{0, 0, 0}, {0, 0, 0}},
    };
    World w;
    Object& o = w.create("o");
    for (const Case& c : cases) {
        o.transform().setLocalEulerAngles(c.in);
        Vec3 e = o.transform().localEulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        // Compare as rotations: the same orientation may have two Euler forms.
        Quat back = quatFromEuler(e);
        // A quaternion and its negation are the same rotation, so the sign of the dot product is
        // dropped.
        EXPECT_NEAR(std::fabs(glm::dot(back, quatFromEuler(c.in))), 1.0f, 1e-5f);
        expectNear(e, c.out, 2e-3f);
    }
}

TEST(TransformHierarchy, WorldAndLocalValues) {
    World w;
    Object& parent = w.create("parent");
    parent.transform().setLocalPosition({10, 0, 0});
    parent.transform().setLocalEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    Object& child = w.create("child", &parent.transform());
    child.transform().setLocalPosition({0, 0, 1});
    // The child's (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0) and moved
    // by the parent's (10, 0, 0), which gives (12, 0, 0).
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
    expectNear(parent.transform().transformPoint({0, 0, 1}), {12, 0, 0});
    // The three calls differ in what they apply: a direction is turned but not scaled and keeps
    // length 1, a vector is turned and scaled to length 2, and a point also gets the parent's
    // position.
    expectNear(parent.transform().transformDirection({0, 0, 1}), {1, 0, 0});
    expectNear(parent.transform().transformVector({0, 0, 1}), {2, 0, 0});
    expectNear(parent.transform().inverseTransformPoint({12, 0, 0}), {0, 0, 1});

    // Setting a world position has to go back through the parent: (10, 4, 0) less (10, 0, 0) is
    // (0, 4, 0), the yaw leaves y alone, and dividing by the scale of 2 gives a local (0, 2, 0).
    child.transform().setPosition({10, 4, 0});
    expectNear(child.transform().localPosition(), {0, 2, 0});
}

TEST(TransformHierarchy, InverseTransformPointUndoesTheWholeChain) {
    // Non-uniform scales under turned parents shear the world matrix; the inverse must still hold.
    struct Level {
        Vec3 position, euler, scale;
    };
    // An inner list is one chain from the root down, with depths of one, two and three levels.
    const std::vector<std::vector<Level>> chains = {
        {{{3, -2, 7}, {10, 35, -20}, {1, 1, 1}}},
        {{{10, 0, 0}, {0, 90, 0}, {2, 0.5f, 3}}, {{0, 1, 2}, {30, 0, 45}, {1, 4, 0.25f}}},
        {{{1, 2, 3}, {-15, 200, 5}, {0.5f, 0.5f, 2}},
         {{-4, 0, 1}, {90, 0, 0}, {3, 1, 1}},
         {{0.5f, 0.5f, 0.5f}, {0, 0, 170}, {1, 2, 1}}},
    };
    const Vec3 points[] = {{0, 0, 0}, {1, -2, 3}, {-40, 12.5f, 7}};
    for (const auto& chain : chains) {
        World w;
        Transform* parent = nullptr;
        for (const Level& l : chain) {
            Transform& t = w.create("level", parent).transform();
            t.setLocalPosition(l.position);
            t.setLocalEulerAngles(l.euler);
            t.setLocalScale(l.scale);
            parent = &t;
        }
        for (Vec3 p : points) {
            expectNear(parent->inverseTransformPoint(parent->transformPoint(p)), p, 1e-3f);
            // The point function and the inverse matrix must agree on points that were not first
            // sent through transformPoint. The w of 1 makes the matrix apply its translation.
            expectNear(parent->inverseTransformPoint(p), Vec3(parent->worldToLocal() * Vec4(p, 1.0f)), 1e-3f);
        }
    }
    World w;
    Transform& flat = w.create("flat").transform();
    // A scale of 0 has no reciprocal, so dividing by it would give an infinity or a NaN. The other
    // axes must still come back unchanged, as 1 and 2.
    flat.setLocalScale({1, 0, 1});
    expectNear(flat.inverseTransformPoint({1, 5, 2}), {1, 0, 2}); // a squashed axis reads 0, not a NaN
}

TEST(TransformHierarchy, SetParentKeepsWorldOrLocal) {
    World w;
    Object& a = w.create("a");
    a.transform().setPosition({5, 0, 0});
    a.transform().setEulerAngles({0, 90, 0});
    Object& b = w.create("b");
    b.transform().setPosition({1, 2, 3});

    // With true the world position survives and the local values are recomputed for the new
    // parent.
    b.transform().setParent(&a.transform(), true);
    expectNear(b.transform().position(), {1, 2, 3});
    EXPECT_EQ(a.transform().childCount(), 1);

    Object& c = w.create("c");
    c.transform().setLocalPosition({0, 0, 1});
    // With false the local values survive, so the object jumps: (0, 0, 1) under a parent at (5, 0,
    // 0) with a yaw of 90 lands at (6, 0, 0).
    c.transform().setParent(&a.transform(), false);
    expectNear(c.transform().localPosition(), {0, 0, 1});
    expectNear(c.transform().position(), {6, 0, 0});
    EXPECT_EQ(&a.transform().child(1), &c.transform());

    // Leaving out the second argument keeps the world position. Afterwards b is the one child left
    // under a, which the cycle check below relies on.
    c.transform().setParent(nullptr);
    expectNear(c.transform().position(), {6, 0, 0});
    EXPECT_EQ(a.transform().childCount(), 1);

    // A cycle is refused rather than losing both subtrees.
    a.transform().setParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
}

namespace {

/// The world matrix worked out afresh from the local values up the chain.
Mat4 freshWorld(const Transform& t) {
    // Scale acts first, then rotation, then translation. The result is compared with EXPECT_EQ, so
    // regrouping these products can fail the test through rounding alone.
    Mat4 local = glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
                 glm::scale(Mat4(1.0f), t.localScale());
    return t.parent() ? freshWorld(*t.parent()) * local : local;
}

// Normalizes at each level below the root. The comparison with the kept rotation is exact, so
// moving or dropping that step can change the last bits.
Quat freshRotation(const Transform& t) {
    return t.parent() ? glm::normalize(freshRotation(*t.parent()) * t.localRotation()) : t.localRotation();
}

} // namespace

TEST(TransformHierarchy, KeptWorldValuesFollowEveryChangeUpTheChain) {
    World w;
    Object& top = w.create("top");
    Object& middle = w.create("middle", &top.transform());
    Object& leaf = w.create("leaf", &middle.transform());
    Object& other = w.create("other");
    other.transform().setLocalPosition({0, 5, 0});
    leaf.transform().setLocalPosition({1, 2, 3});
    Transform& t = leaf.transform();
    // The changes pile up, so their order matters: a case starts from the state the earlier ones
    // left. Each must really alter the leaf's world matrix, because the loop also checks that the
    // matrix differs from the one before.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"top moved",
         [&] {
             top.transform().setLocalPosition({4, 0, -2});
         }},
        {"top turned",
         [&] {
             top.transform().setLocalEulerAngles({10, 70, 5});
         }},
        {"middle scaled",
         [&] {
             middle.transform().setLocalScale({2, 0.5f, 3});
         }},
        {"middle placed in the world",
         [&] {
             middle.transform().setPosition({-3, 1, 8});
         }},
        {"middle turned in the world",
         [&] {
             middle.transform().setRotation(quatFromEuler({0, 0, 40}));
         }},
        {"top rotated by",
         [&] {
             top.transform().rotate({0, 15, 0});
         }},
        {"middle moved under another", [&] { middle.transform().setParent(&other.transform(), false); }},
        {"middle back under the top", [&] { middle.transform().setParent(&top.transform(), false); }},
    };
    for (const auto& [what, change] : changes) {
        // Read everything first, so the leaf's values are kept when the ancestor changes.
        Mat4 before = t.localToWorld();
        (void)t.position(), (void)t.rotation(), (void)t.lossyScale(), (void)t.worldToLocal();
        // Reading the version twice with no change between must give the same number; after the
        // change only inequality is required, not a particular step.
        std::uint64_t version = t.worldVersion();
        EXPECT_EQ(t.worldVersion(), version) << what << ": nothing moved in between";
        change();
        EXPECT_NE(t.worldVersion(), version) << what;
        EXPECT_EQ(t.localToWorld(), freshWorld(t)) << what;
        EXPECT_NE(t.localToWorld(), before) << what;
        EXPECT_EQ(t.position(), Vec3(freshWorld(*t.parent()) * Vec4(t.localPosition(), 1.0f))) << what;
        EXPECT_EQ(t.rotation(), freshRotation(t)) << what;
        EXPECT_EQ(t.worldToLocal(), glm::inverse(freshWorld(t))) << what;
    }
    // A reader that saw a version sees the next change even when nothing was read in between.
    std::uint64_t seen = t.worldVersion();
    top.transform().setLocalPosition({1, 1, 1});
    EXPECT_NE(t.worldVersion(), seen);
    seen = t.worldVersion();
    top.transform().setLocalPosition({2, 1, 1});
    EXPECT_NE(t.worldVersion(), seen);
    // A change beside the leaf or below it leaves its version alone.
    seen = t.worldVersion();
    // At this point the leaf hangs under middle and top again, so other is no longer one of its
    // ancestors. The new child sits below the leaf and cannot move it.
    other.transform().setLocalPosition({9, 9, 9});
    w.create("below", &t).transform().setLocalPosition({0, 1, 0});
    EXPECT_EQ(t.worldVersion(), seen);
}

TEST(TransformMotion, TranslateAndRotateInSelfOrWorldSpace) {
    World w;
    Object& o = w.create("o");
    o.transform().setEulerAngles({0, 90, 0});
    // Without a space argument the move follows the object's own axes: after a yaw of 90 its
    // forward is world +x, so (0, 0, 2) becomes (2, 0, 0). The same vector in world space then
    // adds 2 to z.
    o.transform().translate({0, 0, 2});
    expectNear(o.transform().position(), {2, 0, 0});
    o.transform().translate({0, 0, 2}, Space::World);
    expectNear(o.transform().position(), {2, 0, 2});

    o.transform().rotate({0, 0, 90}); // roll about own forward (world +x)
    expectNear(o.transform().up(), {0, 0, 1});
    o.transform().setEulerAngles({0, 0, 0});
    o.transform().rotate({0, 90, 0}, Space::World);
    expectNear(o.transform().forward(), {1, 0, 0});
}

TEST(TransformMotion, LookAtTurnsForwardToTheTarget) {
    World w;
    Object& o = w.create("o");
    o.transform().setPosition({1, 1, 1});
    o.transform().lookAt({1, 1, 5});
    expectNear(o.transform().forward(), {0, 0, 1});
    // The offset from (1, 1, 1) is (3, 4, 0) with length 5, so forward becomes (0.6, 0.8, 0).
    o.transform().lookAt({4, 5, 1});
    expectNear(o.transform().forward(), {0.6f, 0.8f, 0});
    o.transform().lookAt({1, 1, 1}); // no direction: unchanged
    expectNear(o.transform().forward(), {0.6f, 0.8f, 0});
}

TEST(TransformChildren, ByIndexNameAndPath) {
    World w;
    Object& root = w.create("root");
    Object& a = w.create("a", &root.transform());
    Object& b = w.create("b", &root.transform());
    Object& deep = w.create("deep", &b.transform());
    b.setActive(false);
    EXPECT_EQ(&root.transform().child(0), &a.transform());
    EXPECT_EQ(&root.transform().child(1), &b.transform());
    // An index past the end throws, while a name or path that leads nowhere gives a null pointer.
    EXPECT_THROW(root.transform().child(2), MissingObject);
    EXPECT_EQ(root.transform().find("b/deep"), &deep.transform()) << "inactive children are found";
    EXPECT_EQ(root.transform().find("a"), &a.transform());
    EXPECT_EQ(root.transform().find("nope"), nullptr);
    EXPECT_EQ(root.transform().find("b/nope"), nullptr);
    EXPECT_EQ(b.transform().siblingIndex(), 1);
    // Moving b to index 0 pushes a back, so the index order is not fixed by creation.
    b.transform().setSiblingIndex(0);
    EXPECT_EQ(&root.transform().child(0), &b.transform());
}
