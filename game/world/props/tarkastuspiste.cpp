/*
 * Moves a road segment forward once the bike has left it behind, and drops in a car when that
 * happens. The start method calls findparts by name; its routine waits, stores the bike in mopo
 * and sets ready to 1. Until then update does nothing, and placeCar runs only when moveSegment
 * reports a jump.
 */
#include "game/world/props/tarkastuspiste.h"

#include "engine/core/world.h"
#include "game/world/common/world_parts.h"
#include "game/world/names.h"

namespace ks {

void tarkastuspiste::describe(Describe<tarkastuspiste>& d) {
    d.name("tarkastuspiste")
        .field("ready", &tarkastuspiste::ready)
        .templateName("endlessauto", &tarkastuspiste::endlessauto)
        .method("findparts", &tarkastuspiste::findparts);
}

void tarkastuspiste::start() {
    call(world::names::kFindParts);
}

void tarkastuspiste::update() {
    // The bike is looked up once; a respawn brings a fresh road whose markers look again.
    const Object* bike = ready == 1 ? mopo.peek() : nullptr;
    if (bike && moveSegment(*bike))
        placeCar(*bike);
}

void tarkastuspiste::findparts() {
    startRoutine(findBike());
}

Routine tarkastuspiste::findBike() {
    co_await wait(kFindDelay);
    mopo = world().find(world::names::kBike);
    if (!mopo)
        world::warnOnce(world(), "tarkastuspiste:nobike", "the endless road found no bike 'mopo'; it stays");
    // Set even when no bike was found: mopo is then empty, and update stays idle.
    ready = 1;
}

bool tarkastuspiste::moveSegment(const Object& bike) {
    // With the bike at x 1000 a marker at 249 moves its segment; one at 250 does not yet.
    if (transform().position().x >= bike.transform().position().x - kBehind)
        return false;
    Transform* segment = transform().parent();
    if (!segment) {
        world::warnOnce(world(), "tarkastuspiste:nosegment:" + name(),
                        "road marker '" + name() + "' is on no segment; nothing moves");
        return false;
    }
    // The marker rides along with its parent: from 249 it lands at 1448, so the next jump waits
    // until the bike is past 2198.
    segment->setPosition(segment->position() + Vec3(kLoop, 0.0f, 0.0f));
    return true;
}

void tarkastuspiste::placeCar(const Object& bike) {
    // At most one road car at a time.
    if (world().find(world::names::kEndlessCar))
        return;
    const Transform& canvas = world().require(world::names::kCanvas).transform();
    Object& made = world().instantiate(endlessauto, canvas.position(), canvas.rotation());
    made.transform().setPositionAndRotation(bike.transform().position() + kCarAhead, Quat(1, 0, 0, 0));
    // The search above goes by this name, so no second car is made while this one exists.
    made.setName(std::string(world::names::kEndlessCar));
}

} // namespace ks
