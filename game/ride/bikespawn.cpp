/*
 * Puts short-lived objects into the ride: text pop-ups, explosions and the ragdoll that replaces
 * the rider. Each pop-up method only composes its message and passes it to popup, while both
 * explosions go through explosionAt; these helpers and createrigid all create their object with
 * makeAtCanvas, so even an explosion needs a "Canvas" in the scene. The amounts come from coins,
 * laptime and expkerroin as they stand at the call, so a caller sets them first. Scene objects are
 * looked up by name at every call, which is why createrigid can hand over the rider's role by
 * renaming.
 */
#include "game/ride/bikespawn.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/number_format.h"
#include "game/ride/names.h"

namespace ks {

namespace {

constexpr Vec3 kOutOfSight{9990, 99990, 99990};
constexpr float kLapPopupLife = 200.0f;

} // namespace

void bikespawn::describe(Describe<bikespawn>& d) {
    d.name("bikespawn")
        .field("moponumero", &bikespawn::moponumero)
        .field("buildsbike", &bikespawn::buildsbike)
        .templateName("loadingicon", &bikespawn::loadingicon)
        .field("coins", &bikespawn::coins)
        .field("laptime", &bikespawn::laptime)
        .field("expkerroin", &bikespawn::expkerroin)
        .templateName("coinprefab", &bikespawn::coinprefab)
        // The explosion and the ragdoll belong to the ride, the welcome pop-up to the garage.
        .templateName("explosion", &bikespawn::explosion, true)
        .templateName("playerrigid", &bikespawn::playerrigid, true)
        .templateName("coinprefab2", &bikespawn::coinprefab2, true)
        .field("ismanual", &bikespawn::ismanual)
        .field("olimanual", &bikespawn::olimanual)
        .method("restartmopo", &bikespawn::restartmopo)
        .method("makeloading", &bikespawn::makeloading)
        .method("changeparts", &bikespawn::changeparts)
        .method("colorize", &bikespawn::colorize)
        .method("tarratmyohas", &bikespawn::tarratmyohas)
        .method("spawncoins", &bikespawn::spawncoins)
        .method("spawncoinspoltto", &bikespawn::spawncoinspoltto)
        .method("spawnstuntcoins5", &bikespawn::spawnstuntcoins5)
        .method("spawnexp", &bikespawn::spawnexp)
        .method("spawnexp2", &bikespawn::spawnexp2)
        .method("spawnexp3", &bikespawn::spawnexp3)
        .method("spawncoinslap", &bikespawn::spawncoinslap)
        .method("spawncoinswheelie", &bikespawn::spawncoinswheelie)
        .method("spawnstuntcoins3", &bikespawn::spawnstuntcoins3)
        .method("createexplosion", &bikespawn::createexplosion)
        .method("createenemyexplosion", &bikespawn::createenemyexplosion)
        .method("createrigid", &bikespawn::createrigid)
        .method("newplayergarage", &bikespawn::newplayergarage)
        .method("activatemanual", &bikespawn::activatemanual)
        .method("resetcareer", &bikespawn::resetcareer)
        .method("givemoney", &bikespawn::givemoney)
        .method("day100", &bikespawn::day100);
}

void bikespawn::spawncoins() {
    popup(coinsText());
}

void bikespawn::spawncoinspoltto() {
    popup(coinsText());
}

void bikespawn::spawnstuntcoins5() {
    popup(floatText(coins) + "+ Tail to ground!");
}

void bikespawn::spawnexp() {
    popup(expText(1));
}

// Shows three times the base amount: with expkerroin at 20 the text is "+60 exp".
void bikespawn::spawnexp2() {
    popup(expText(3));
}

void bikespawn::spawnexp3() {
    popup(expText(5));
}

// The 20k is fixed text; no coins are credited here. The longer life is written by class and field
// name after the pop-up is already on the canvas, so a failed write throws with the pop-up still
// showing.
void bikespawn::spawncoinslap() {
    Object& shown = popup("Laptime: " + formatNumber(laptime, "#") + " S.\n+20k coins");
    Component& life = shown.requireComponentNamed(ride::kPopupClass);
    if (!life.setField(ride::kPopupMaxTime, kLapPopupLife))
        throw MissingObject("the pop-up's coinprefab has no maxtime");
}

void bikespawn::spawncoinswheelie() {
    popup("+200 Near wheelie Coins");
}

void bikespawn::spawnstuntcoins3() {
    popup("+50 Clutch bomb!");
}

void bikespawn::createexplosion() {
    explosionAt(world().require("mopo").transform().position());
}

// The blast gets its world position while it has no parent, and only then is attached to "enemy".
void bikespawn::createenemyexplosion() {
    Object& blast = explosionAt(world().require("enemyplacee").transform().position());
    blast.transform().setParent(&world().require("enemy").transform(), true);
}

void bikespawn::createrigid() {
    Object& ragdoll = makeAtCanvas(playerrigid);
    Object& rider = world().require("Player");
    ragdoll.transform().setPosition(rider.transform().position());
    // The rider's angles relative to the bike become the ragdoll's world angles, so a ragdoll
    // made during a wheelie does not take the bike's tilt.
    ragdoll.transform().setLocalEulerAngles(rider.transform().localEulerAngles());
    // Detaching must come after the ragdoll has copied position and local angles. With the bike
    // pitched 40 degrees and the rider at 10 on the same axis, the ragdoll gets 10; read after
    // detaching, it would be 50.
    rider.transform().setParent(nullptr, true);
    rider.transform().setPosition(kOutOfSight);
    // The rider gives up the name before the ragdoll takes it, so the two never share "Player".
    rider.setName("Player69");
    ragdoll.setName("Player");
}

Object& bikespawn::makeAtCanvas(const std::string& templateName) {
    const Transform& canvas = world().require("Canvas").transform();
    return world().instantiate(templateName, canvas.position(), canvas.rotation());
}

// Parented first, because the marker's local position is then applied relative to the canvas. The
// template needs a first child with a Text.
Object& bikespawn::popup(const std::string& message) {
    Object& shown = makeAtCanvas(coinprefab);
    shown.transform().setParent(&world().require("Canvas").transform(), false);
    shown.transform().setLocalPosition(world().require("coinprefabplace2").transform().localPosition());
    shown.transform().child(0).object().requireComponent<Text>().text = message;
    return shown;
}

Object& bikespawn::explosionAt(Vec3 position) {
    Object& blast = makeAtCanvas(explosion);
    blast.transform().setPosition(position);
    // Clears the rotation taken over from the canvas.
    blast.transform().setLocalEulerAngles({0, 0, 0});
    return blast;
}

std::string bikespawn::coinsText() const {
    return "+" + formatNumber(coins, "#") + " Coins";
}

std::string bikespawn::expText(int times) const {
    // Widened before multiplying: 5 times 1,000,000,000 would overflow a 32-bit int.
    return "+" + std::to_string(static_cast<long long>(times) * expkerroin) + " exp";
}

} // namespace ks
