#pragma once
// A world with a physics system and builders for the few objects a physics test needs.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace ks::test {

/// Records the contact hooks its object receives.
struct ContactProbe : Component {
    KS_COMPONENT(ContactProbe)
    std::vector<std::string> events;
    std::vector<std::string> collisionTags;
    Vec3 lastRelativeVelocity{0};
    void onTriggerEnter(Collider& c) override { events.push_back("enter " + c.object().name()); }
    void onTriggerStay(Collider& c) override { events.push_back("stay " + c.object().name()); }
    void onTriggerExit(Collider& c) override { events.push_back("exit " + c.object().name()); }
    void onCollisionEnter(const Collision& c) override {
        events.push_back("collide " + c.gameObject().name());
        collisionTags.push_back(c.tag());
        lastRelativeVelocity = c.relativeVelocity;
    }
    int count(const std::string& e) const {
        return static_cast<int>(std::count(events.begin(), events.end(), e));
    }
};

inline void ContactProbe::describe(Describe<ContactProbe>& d) {
    d.name("ContactProbe");
}

struct PhysicsFixture : ::testing::Test {
    World world;
    PhysicsWorld& physics = world.addSystem(std::make_unique<PhysicsWorld>());

    /// A static box whose top face is at y = 0.
    Object& ground(float width = 200.0f, std::string tag = "Untagged") {
        Object& g = world.create("ground");
        g.setTag(std::move(tag));
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<BoxCollider>().size = {width, 1, width};
        return g;
    }
    /// A dynamic box of 1 kg with edge `size`.
    Object& box(std::string name, Vec3 at, Vec3 size = Vec3(1)) {
        Object& o = world.create(std::move(name));
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().size = size;
        o.addComponent<Rigidbody>();
        return o;
    }
    /// A body without colliders and without gravity: forces alone move it.
    Rigidbody& floating(Vec3 at = Vec3(0)) {
        Object& o = world.create("floating");
        o.transform().setPosition(at);
        auto& rb = o.addComponent<Rigidbody>();
        rb.useGravity = false;
        rb.angularDrag = 0.0f;
        return rb;
    }
    /// Runs `n` fixed steps (one frame each).
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
};

} // namespace ks::test
