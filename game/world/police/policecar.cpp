/*
 * Runs a chase in two rhythms: a repeating check decides whether one begins or is out of reach,
 * and update steers after the bike each frame while isgoing is 1. Both measure into distance and
 * share the bike handle kohde. ready2 at 0 suspends the checks while the car rests. A chase ends
 * by catching the rider, by losing the bike or by a rest.
 */
#include "game/world/police/policecar.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/world/common/world_parts.h"
#include "game/world/names.h"

namespace ks {

void policecar::describe(Describe<policecar>& d) {
    d.name("policecar")
        .field("volumevoima2", &policecar::volumevoima2)
        .field("distance", &policecar::distance)
        .field("isgoing", &policecar::isgoing)
        .field("ready2", &policecar::ready2)
        .method("checkifgo", &policecar::checkifgo)
        .method("findparts", &policecar::findparts)
        .method("findparts2", &policecar::findparts2)
        .method("warrppii", &policecar::warrppii);
}

void policecar::start() {
    // The look-up waits 1 s, so agent is set by the time goHome uses it, and the bike is sought
    // before the first check at 2 s.
    call(world::names::kFindParts);
    agent = object().getComponent<NavMeshAgent>();
    invokeRepeating("checkifgo", kCheckFirst, kCheckEvery);
}

void policecar::fixedUpdate() {
    if (isgoing == 1 && ready2 == 1 && transform().childCount() > 0)
        world::turnWheels(transform().child(0), {4, 1, 2, 3}, {0.0f, 0.0f, -5.0f});
}

void policecar::update() {
    if (isgoing != 1)
        return;
    // A bike rebuilt after a crash is found again at the next check.
    if (Object* bike = kohde.peek())
        follow(*bike);
}

void policecar::checkifgo() {
    if (ready2 != 1)
        return;
    Object* bike = kohde.peek();
    if (bike) {
        distance = glm::distance(bike->transform().position(), transform().position());
    } else {
        // The bike was rebuilt: this check keeps the last distance.
        bike = world().find(world::names::kBike);
        kohde = bike;
    }
    if (distance >= kReach) {
        agent->setEnabled(false);
        isgoing = 0;
    } else if (bike && bikeIsWild(*bike)) {
        // This also runs during a chase while the bike stays wild; startChase may be repeated, as
        // it does not restart a playing siren.
        startChase();
    }
    // Otherwise a chase once begun goes on, however the bike rides now.
}

void policecar::findparts() {
    startRoutine(findBike());
}

void policecar::findparts2() {
    startRoutine(restThenFind());
}

void policecar::warrppii() {
    startRoutine(warpHome());
}

Routine policecar::findBike() {
    co_await wait(kFindDelay);
    goHome();
}

Routine policecar::restThenFind() {
    // Clearing both flags stops the checks and the following at once; ready2 returns only after
    // the car is home.
    ready2 = 0;
    isgoing = 0;
    co_await wait(kRestDelay);
    goHome();
    ready2 = 1;
}

Routine policecar::warpHome() {
    co_await wait(kFindDelay);
    goHome();
}

void policecar::goHome() {
    kohde = world().find(world::names::kBike);
    if (!kohde)
        world::warnOnce(world(), "policecar:nobike", "the police car found no bike 'mopo'; it waits");
    // Off the mesh the agent says so and stays where it is.
    agent->warp(kHome);
}

bool policecar::bikeIsWild(Object& bike) const {
    std::optional<float> speed = world::readField(bike, world::names::kBikeControl, world::names::kSpeed);
    std::optional<float> wheelie = world::readField(bike, world::names::kBikeControl, world::names::kWheelie);
    // Either limit is enough, and both are strict: 75 km/h on two wheels starts a chase, exactly
    // 70 does not. A field that cannot be read counts as not wild.
    return (speed && *speed > kChaseSpeed) || (wheelie && *wheelie > kChaseWheelie);
}

void policecar::startChase() {
    isgoing = 1;
    agent->setEnabled(true);
    // A car that caught a rider before was told to stop; a new chase drives again.
    agent->isStopped = false;
    AudioSource* s = siren();
    if (s && !s->isPlaying())
        s->play();
}

void policecar::follow(Object& bike) {
    Vec3 target = bike.transform().position();
    agent->setDestination(target);
    distance = glm::distance(target, transform().position());
    // A catch does not end this call: the siren's volume is still set for this frame, as kCatch
    // lies within kReach.
    if (distance < kCatch)
        catchRider();
    if (distance < kReach)
        sirenVolume();
    else
        loseChase();
}

void policecar::catchRider() {
    world::riderFalls(world());
    agent->isStopped = true;
    // Ends the following, so the fall is not sent again each frame; a later check can start a new
    // chase.
    isgoing = 0;
    // The siren goes on playing.
}

void policecar::sirenVolume() {
    // At 20 units this gives (50 - 20) * 0.01 = 0.3. Beyond 50 units it turns negative, which is
    // played as 0.
    volumevoima2 = volumevoima2 < kLoudest ? (kHeard - distance) * kVolumePerUnit : kLoudest;
    if (AudioSource* s = siren())
        s->setVolume(volumevoima2 > 0.0f ? volumevoima2 : 0.0f);
}

// The agent stays enabled here; the next check disables it if the bike is still out of reach.
void policecar::loseChase() {
    if (AudioSource* s = siren())
        s->stop();
    isgoing = 0;
}

AudioSource* policecar::siren() const {
    return object().getComponent<AudioSource>();
}

} // namespace ks
