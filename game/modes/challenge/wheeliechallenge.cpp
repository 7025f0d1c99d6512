/*
 * Uses its own object as the target: a touch by the bike begins an attempt or pays for the point,
 * and either way moves the object on. isgoal holds the state: 0 waits at the starting point, 1
 * leads to the first point, and each paid point adds one. While iscounting is 1 the physics step
 * runs the clock and turns the arrow, and a clock below zero calls crash, which returns the target
 * to the start.
 */
#include "game/modes/challenge/wheeliechallenge.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/common/number_format.h"
#include "game/common/saved_values.h"
#include "game/modes/names.h"

namespace ks {

namespace {

using namespace modes::names;

/// The first 3 s after the starting point show the instruction instead of the clock.
constexpr float kInstructionUntil = 57.0f;

} // namespace

void wheeliechallenge::describe(Describe<wheeliechallenge>& d) {
    d.name("wheeliechallenge")
        .field("isgoal", &wheeliechallenge::isgoal)
        .field("iscounting", &wheeliechallenge::iscounting)
        .field("mytime", &wheeliechallenge::mytime)
        .field("challengerecord", &wheeliechallenge::challengerecord)
        .field("startposition", &wheeliechallenge::startposition)
        .field("randompoint1", &wheeliechallenge::randompoint1)
        .field("vanhapoint", &wheeliechallenge::vanhapoint)
        .field("uuspoint", &wheeliechallenge::uuspoint)
        .field("coins", &wheeliechallenge::coins)
        .method("hitnow", &wheeliechallenge::hitnow)
        .method("crash", &wheeliechallenge::crash)
        .method("cleartext", &wheeliechallenge::cleartext);
}

void wheeliechallenge::start() {
    timerobject = world().require(kClock);
    mopo = world().require(kBike);
    challengerecord = world().prefs().getInt("challengerecord");
    // Kept before the target first moves, because crash puts it back here.
    startposition = transform().position();
    randompoint1 = world().require(kChallengePoint1).transform().position();
    // The pointer waits hidden until the challenge starts, so it is found under the camera.
    Transform* pointer = world().require(kMainCamera).transform().find(kChallengeArrow);
    if (!pointer)
        throw MissingObject("'" + std::string(kMainCamera) + "' has no " + std::string(kChallengeArrow));
    arrow = pointer->object();
}

void wheeliechallenge::fixedUpdate() {
    if (iscounting != 1)
        return;
    mytime -= World::kFixedStep;
    showClock();
    // crash also hides the arrow, so the test below skips turning it in the same step.
    if (mytime < 0.0f)
        crash();
    if (arrow && arrow->activeSelf())
        arrow->transform().lookAt(transform().position());
}

void wheeliechallenge::onTriggerEnter(Collider& other) {
    // The target is reached by the player's bike: its hull is the one collider of "mopo".
    Rigidbody* body = other.attachedRigidbody();
    if (body && body->object().name() == kBike)
        hitnow();
}

// The first touch returns after begin, so the starting point itself earns no coins. isgoal counts
// it all the same: after one paid point it is 2, and that is the number keepRecord compares.
void wheeliechallenge::hitnow() {
    if (isgoal == 0) {
        begin();
        return;
    }
    pay();
    mytime = kTimePerPoint;
    isgoal += 1;
    nextPoint();
    keepRecord();
}

void wheeliechallenge::crash() {
    // Stopping the count first keeps the physics step from writing the time over the text set
    // here.
    iscounting = 0;
    // Must be read before isgoal is cleared below. A value of 1 means no point was reached yet, so
    // the player gets a hint that cleartext removes; later failures empty the clock at once.
    if (isgoal == 1) {
        setClock("Wheelie starting point");
        call("cleartext");
    } else {
        setClock("");
    }
    isgoal = 0;
    mytime = kTimePerPoint;
    transform().setPosition(startposition);
    arrow->setActive(false);
}

void wheeliechallenge::cleartext() {
    startRoutine(clearLater());
}

// ---- the steps ---------------------------------------------------------------------------------

void wheeliechallenge::begin() {
    // The clock is not set here: after an earlier attempt crash has already put it back to
    // kTimePerPoint.
    arrow->setActive(true);
    isgoal = 1;
    iscounting = 1;
    transform().setPosition(randompoint1);
}

void wheeliechallenge::pay() {
    coins = addToSaved(world().prefs(), "coins", kPay);
    world().require(kCoinsText).requireComponent<Text>().text = formatNumber(coins, "#");
    Component& spawner = world().require(kBikespawn).requireComponentNamed(kBikespawnClass);
    // The spawner gets its amount before it is called, so the coins it spawns match the sum just
    // saved.
    if (!spawner.setField(kSpawnerCoins, kPay))
        throw MissingObject("'bikespawn' has no field coins");
    spawner.call(kSpawncoins);
}

void wheeliechallenge::nextPoint() {
    uuspoint = world().random().range(0, kPointCount);
    // A draw equal to the last point moves on to the next one, so the target never stays where it
    // is. After point 4, another 4 gives (4 + 1) % 5 = 0.
    if (uuspoint != vanhapoint) {
        vanhapoint = uuspoint;
    } else {
        vanhapoint = (vanhapoint + 1) % kPointCount;
        uuspoint = vanhapoint;
    }
    transform().setPosition(points[static_cast<size_t>(vanhapoint)]->transform().position());
}

void wheeliechallenge::keepRecord() {
    if (isgoal <= challengerecord)
        return;
    challengerecord = isgoal;
    world().prefs().setInt("challengerecord", isgoal);
}

void wheeliechallenge::showClock() {
    // Each leg starts at 60 s, so the isgoal test is what limits the instruction to the first one.
    if (isgoal == 1 && mytime > kInstructionUntil)
        setClock("Wheelie to the next point.");
    else
        setClock("Time left: " + formatNumber(mytime, "#") + " S.");
}

void wheeliechallenge::setClock(const std::string& text) {
    timerobject->requireComponent<Text>().text = text;
}

Routine wheeliechallenge::clearLater() {
    co_await wait(1.0f);
    // Clears the text whatever has happened meanwhile; if a new attempt began within that second,
    // the next physics step writes its clock again.
    setClock("");
}

} // namespace ks
