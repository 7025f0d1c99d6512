/*
 * Turns the passenger's first 2D collision into a one-time release. The sound board is called, the
 * joints that hold the passenger are destroyed, the masses change and the object gets a new
 * parent. From then on kerran is 1, which shuts out later collisions and lets fixedUpdate count
 * steps in mytime.
 */
#include "game/world/props/kyytilainen.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/physics2d/joint2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "game/world/names.h"

namespace ks {

void kyytilainen::describe(Describe<kyytilainen>& d) {
    d.name("kyytilainen").field("kerran", &kyytilainen::kerran).field("mytime", &kyytilainen::mytime);
}

void kyytilainen::fixedUpdate() {
    if (kerran != 1)
        return;
    mytime += 1.0f;
    // The comparison is strict: at 100 the object still exists, and at 101 it is destroyed.
    if (mytime > kLifeSteps)
        world().destroy(object());
}

void kyytilainen::onCollisionEnter2D(const Collision2D&) {
    if (kerran == 1)
        return;
    kerran = 1;
    cry();
    unhook();
    weigh();
    lieOnGround();
}

void kyytilainen::cry() {
    world()
        .require(world::names::kSoundBoard)
        .requireComponentNamed(world::names::kSoundBoardClass)
        .call(world::names::kRecordSound);
}

void kyytilainen::unhook() {
    Object& bike = world().require(world::names::kBike);
    // The joints are collected first and destroyed afterwards, so that destroying them cannot
    // disturb the loop over the bike's components.
    std::vector<Joint2D*> links;
    for (const auto& c : bike.components())
        if (auto* joint = dynamic_cast<Joint2D*>(c.get()))
            if (Rigidbody2D* other = joint->connectedBody.peek();
                other && other->object().name() == world::names::kPassenger)
                links.push_back(joint);
    for (Joint2D* joint : links)
        world().destroy(*joint);
}

void kyytilainen::weigh() {
    auto& own = object().requireComponent<Rigidbody2D>();
    own.gravityScale = kLooseGravity;
    own.mass = kLooseMass;
    world().require(world::names::kRearWheel).requireComponent<Rigidbody2D>().mass = kLooseMass;
}

void kyytilainen::lieOnGround() {
    // The first ground object may be absent; the second is then required.
    Object* ground = world().find(world::names::kBottom);
    if (!ground)
        ground = &world().require(world::names::kBottom2);
    transform().setParent(&ground->transform());
}

} // namespace ks
