/*
 * Handles the restart, the gas counter and the eraser's three buttons during a ride. A restart
 * looks up the saved series to choose between resetting the heat and starting a delayed release,
 * then both ways share the same steps: normal time, a new bike and the menu moved off. The
 * eraser's methods share one confirmation object, so asking has to come before erasing.
 */
#include "game/modes/drag/restart.h"

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/field_access.h"
#include "game/modes/drag/gamelogic.h"
#include "game/modes/names.h"

namespace ks {

namespace {

using namespace modes::names;

constexpr Vec3 kAway{9990.0f, 0.0f, 0.0f};
constexpr Vec3 kRefillAway{9999.0f, -20.0f, 0.0f};

} // namespace

void restart::describe(Describe<restart>& d) {
    d.name("restart")
        .field("howmany", &restart::howmany)
        .field("maxnumber", &restart::maxnumber)
        .field("gasposition", &restart::gasposition)
        .field("isoldnow", &restart::isoldnow)
        .field("confirmpanel", &restart::confirmpanel)
        .method("restart2", &restart::restart2)
        .method("vapaataajoa", &restart::vapaataajoa)
        .method("plusone", &restart::plusone)
        .method("minusone", &restart::minusone)
        .method("fill5", &restart::fill5)
        .method("isold", &restart::isold)
        .method("askremoveall", &restart::askremoveall)
        .method("cancelremoveall", &restart::cancelremoveall)
        .method("removeall", &restart::removeall);
}

void restart::restart2() {
    // Series count from 1, so 0 means a ride outside the league.
    if (savedIndex(world().prefs(), "playerisin", 0, kSeriesCount, 0) <= 0) {
        vapaataajoa();
    } else {
        world().require(kEnemy).requireComponent<enemy>().resettii();
        world().require(kGamelogic).requireComponent<gamelogic>().resettii();
    }
    Transform& menu = world().require(kGameMenu).transform();
    menu.child(0).object().setActive(true);
    // Time returns to normal speed whatever scale was in force before.
    world().setTimeScale(1.0f);
    world().require(kBikespawn).requireComponentNamed(kBikespawnClass).call(kRestartmopo);
    // The menu is hidden by moving it, not by switching it off, and its first child stays active.
    menu.setLocalPosition(kAway);
}

void restart::vapaataajoa() {
    // Only starts the routine, so restart2 goes on to call for the new bike before the release
    // takes place.
    startRoutine(release());
}

Routine restart::release() {
    co_await wait(0.5f);
    releaseBike(world(), FreezeRotationY);
}

void restart::plusone() {
    howmany += 1;
    world().prefs().setInt("howmany", howmany);
}

void restart::minusone() {
    world().prefs().setInt("howmany", howmany);
}

void restart::fill5() {
    // Fills to the current limit, 10 by default or 5 once isold has run, then shows the gas button
    // and moves the refill window off.
    howmany = maxnumber;
    world().require("gasbutton").transform().setLocalPosition(gasposition);
    world().require("refillwindow").transform().setLocalPosition(kRefillAway);
}

void restart::isold() {
    isoldnow = 1;
    // Lowers the limit only; the current count stays until it is next changed.
    maxnumber = 5;
}

void restart::askremoveall() {
    confirmation_.ask(world(), confirmpanel, "restart");
}

void restart::cancelremoveall() {
    confirmation_.cancel(world(), confirmpanel);
}

void restart::removeall() {
    confirmation_.erase(world(), confirmpanel, "restart");
}

} // namespace ks
