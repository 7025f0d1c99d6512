/*
 * Four ragdoll templates are thrown into a world that holds only physics and a still bike, and
 * their bodies are watched step by step. knock() sets the bike's speed and makes the ragdoll,
 * steps() moves time on, and bone() picks the body to read. The speed has to be in place before
 * the ragdoll is made, because its push depends on it. Timings are counted in fixed steps of 0.02
 * s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/bike/rider/rider_templates.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/bike/drive/BikeControl.h"

using namespace ks;

namespace {

// A world with physics, the ragdoll templates and a bike "mopo" whose speed the test sets.
struct RagdollScene {
    RagdollScene() {
        world.addSystem(std::make_unique<PhysicsWorld>());
        content::registerRiderTemplates(world);
        world.build([&] {
            Object& mopo = world.create("mopo");
            // Without gravity and with its control disabled the bike stays put, and the speed
            // remains what knock() wrote.
            mopo.addComponent<Rigidbody>().useGravity = false;
            bike = &mopo.addComponent<BikeControl>();
            bike->setEnabled(false);
        });
    }
    // Leaves the new ragdoll in `handle`, which bone() starts from. The scene has no ground, so
    // nothing but the ragdoll's own push, spin and gravity moves it.
    Object& knock(const char* name, float speed) {
        bike->speed = speed;
        Object& o = world.instantiate(name, Vec3(0, 5, 0), Quat(1, 0, 0, 0));
        handle = o;
        return o;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
    // Walks down by child index, one digit for each level: "0/1/0" is child 0, then its child 1,
    // then that one's child 0. An empty path is the ragdoll's root. Indices above 9 cannot be
    // written this way, and the ragdoll must still be alive.
    Rigidbody& bone(const std::string& path) {
        Transform* t = &handle->transform();
        for (char c : path)
            if (c != '/')
                t = &t->child(c - '0');
        return t->object().requireComponent<Rigidbody>();
    }

    World world;
    BikeControl* bike = nullptr;
    Handle<Object> handle;
};

const std::vector<std::string> kLimbs = {"0/1", "0/1/0", "0/1/0/0", "0/1/1", "0/1/1/0", "0/1/2"};
// One empty path, meaning the root's own body. An empty list would make the loops below check
// nothing.
const std::vector<std::string> kOwnBody = {""};

// A ragdoll template and the paths of the bodies that start without gravity and gain it later.
struct Kind {
    const char* name;
    std::vector<std::string> falling;
};
const Kind kKinds[] = {
    {content::kWalkerRagdoll, kLimbs},
    {content::kCatRagdoll, kOwnBody},
    {content::kCyclistRagdoll, kLimbs},
    {content::kPigRagdoll, kOwnBody},
};

TEST(RagdollTest, GravityComesOnAfterTwoTenthsOfASecond) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        RagdollScene scene;
        scene.knock(k.name, 30.0f);
        // 9 steps are 0.18 s and the 2 more below make 0.22 s. The tenth step, right on 0.2 s, is
        // left unchecked because rounding could tip it either way.
        scene.steps(9);
        for (const std::string& path : k.falling)
            EXPECT_FALSE(scene.bone(path).useGravity) << path;
        scene.steps(2);
        for (const std::string& path : k.falling)
            EXPECT_TRUE(scene.bone(path).useGravity) << path;
    }
}

TEST(RagdollTest, EachRemovesItselfOnIts201stFixedStep) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        RagdollScene scene;
        scene.knock(k.name, 10.0f);
        scene.steps(200);
        // The handle is asked, not the object, which no longer exists after the next step.
        EXPECT_TRUE(scene.handle.alive());
        scene.steps(1);
        EXPECT_FALSE(scene.handle.alive());
    }
}

TEST(RagdollTest, TheCyclistsBicyclePartsComeOffAndStay) {
    RagdollScene scene;
    Object& cyclist = scene.knock(content::kCyclistRagdoll, 10.0f);
    scene.steps(1);
    // The three bicycle parts have left after a single step, and two children remain.
    EXPECT_EQ(cyclist.transform().childCount(), 2);
    std::vector<Handle<Object>> parts;
    for (const char* name : {"frame", "frontwheel", "rearwheel"}) {
        Object* part = scene.world.find(name);
        ASSERT_NE(part, nullptr) << name;
        EXPECT_EQ(part->transform().parent(), nullptr) << name;
        parts.emplace_back(part);
    }
    // Together with the first step this makes 211, well past the cyclist's removal on the 201st.
    // The parts outlive it because they are no longer its children.
    scene.steps(210);
    EXPECT_FALSE(scene.handle.alive());
    for (const Handle<Object>& part : parts)
        EXPECT_TRUE(part.alive());
}

TEST(RagdollTest, ThePushGrowsWithTheBikesSpeedAndTheSpinDoesNot) {
    struct Case {
        const char* name;
        std::string pushed;
        float speed;
        bool moves;
        bool spins;
    };
    // At speed 0 the walker neither moves nor turns, while the cat and the pig already spin. At 40
    // the walker and the cat move, and the walker still does not spin.
    const Case cases[] = {
        {content::kWalkerRagdoll, "0/1", 0.0f, false, false},
        {content::kWalkerRagdoll, "0/1", 40.0f, true, false},
        {content::kCatRagdoll, "", 0.0f, false, true},
        {content::kCatRagdoll, "", 40.0f, true, true},
        {content::kPigRagdoll, "", 0.0f, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " at speed " << c.speed);
        RagdollScene scene;
        scene.knock(c.name, c.speed);
        // One step is 0.02 s, long before gravity comes on at 0.2 s, so any speed found here comes
        // from the push.
        scene.steps(1);
        Rigidbody& body = scene.bone(c.pushed);
        EXPECT_EQ(glm::length(body.velocity()) > 0.01f, c.moves);
        EXPECT_EQ(glm::length(body.angularVelocity()) > 0.01f, c.spins);
    }
}

} // namespace
