#pragma once
// A world with the 2D physics service and helpers to put boxes, circles and listeners in it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collision2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"

namespace ks::test {

/// Records the 2D contact hooks its object receives, as "kind:otherName:otherTag".
struct ContactLog : Component {
    KS_COMPONENT(ContactLog)
    std::vector<std::string> entries;
    void onTriggerEnter2D(Collider2D& other) override {
        entries.push_back("trigger:" + other.object().name() + ":" + other.object().tag());
    }
    void onCollisionEnter2D(const Collision2D& c) override {
        entries.push_back("collision:" + c.object().name() + ":" + c.tag());
    }
};
inline void ContactLog::describe(Describe<ContactLog>& d) {
    d.name("ContactLog");
}

struct Physics2DScene {
    World world;
    Physics2DWorld& physics = world.addSystem(std::make_unique<Physics2DWorld>());

    /// A box of `size` at `position`; with a body of `type` unless `lone`.
    Object& box(const std::string& name, Vec2 position, Vec2 size, BodyType2D type, bool lone = false) {
        Object* o = nullptr;
        world.build([&] {
            o = &world.create(name);
            o->transform().setPosition(Vec3(position, 0.0f));
            if (!lone)
                o->addComponent<Rigidbody2D>().bodyType = type;
            o->addComponent<BoxCollider2D>().size = size;
        });
        return *o;
    }
    /// A static ground slab 40 m wide whose top is at y = 0, tagged `tag`.
    Object& ground(const std::string& tag = "maa") {
        Object& g = box("ground", {0.0f, -0.5f}, {40.0f, 1.0f}, BodyType2D::Static, true);
        g.setTag(tag);
        return g;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
};

} // namespace ks::test
