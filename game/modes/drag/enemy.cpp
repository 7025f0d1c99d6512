/*
 * Rides one opponent through a race heat or, when no series is saved, turns the scene into free
 * ride and removes itself. For a heat, a delayed set-up has enemyspawn build the bike and reads
 * the rider's values from the tables by enemynumber. startrace then sets liikkuu, and each physics
 * step waits out the reaction before it handles nitro, push, wheels and poses. The finish trigger
 * or an engine failure clears liikkuu again. resettii prepares the next run, and has to come
 * before any difficulty adjustment.
 */
#include "game/modes/drag/enemy.h"

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/drag/field_access.h"
#include "game/modes/drag/gamelogic.h"
#include "game/modes/names.h"

namespace ks {

namespace {

using namespace modes::names;

// Panels are parked here rather than destroyed, so lookups by name still find them.
constexpr Vec3 kAway{9990.0f, 0.0f, 0.0f};
constexpr Vec3 kEndlessAt{-560.0f, -32.7f, 136.0f};
constexpr Vec3 kEndlessAngles{0.0f, 90.0f, 0.0f};
// Brings the body's velocity to the scale maxspeed is kept in: a velocity of length 10 reads as
// 47.
constexpr float kSpeedUnits = 4.7f;
constexpr float kJitter = 0.05f;
constexpr float kFirstOpponentSpeed = 80.0f;
constexpr float kWheelSpin = 15.0f;
/// World x of the acts along the strip.
constexpr float kWheelieFrom = 400.0f;
constexpr float kFailureAt = 355.0f;
/// The rider's visible pose: (angle, 180, 0).
constexpr float kTurned = 180.0f;

} // namespace

void enemy::describe(Describe<enemy>& d) {
    d.name("enemy")
        .field("reaction", &enemy::reaction)
        .field("acceleration", &enemy::acceleration)
        .field("maxspeed", &enemy::maxspeed)
        .field("liikkuu", &enemy::liikkuu)
        .field("mytimer", &enemy::mytimer)
        .field("speed", &enemy::speed)
        .field("keulintahaaste", &enemy::keulintahaaste)
        .field("onkorata", &enemy::onkorata)
        .field("randomact", &enemy::randomact)
        .field("nitrois", &enemy::nitrois)
        .field("nitroison", &enemy::nitroison)
        .field("enemynumber", &enemy::enemynumber)
        .field("randomnitrometer", &enemy::randomnitrometer)
        .field("playerisin", &enemy::playerisin)
        .field("day", &enemy::day)
        .method("resettii", &enemy::resettii)
        .method("vaihavastus", &enemy::vaihavastus)
        .method("makeeasy", &enemy::makeeasy)
        .method("makeeasy2", &enemy::makeeasy2)
        .method("makemedium", &enemy::makemedium)
        .method("makehard", &enemy::makehard)
        .method("makehard2", &enemy::makehard2)
        .method("startrace", &enemy::startrace)
        .method("vastusvaihtoon", &enemy::vastusvaihtoon)
        .method("vapaataajoa", &enemy::vapaataajoa);
}

// ---- ride start --------------------------------------------------------------------------------

void enemy::start() {
    // The fallback of 0 makes a store without a series start free ride.
    playerisin = savedIndex(world().prefs(), "playerisin", 0, kSeriesCount, 0);
    if (playerisin <= 0) {
        freeRide();
        return;
    }
    day = savedIndex(world().prefs(), "day", 0, 1 << 30, 1);
    mybody = object().getComponent<Rigidbody>();
    vastusvaihtoon();
}

void enemy::vastusvaihtoon() {
    startRoutine(heatOneSetUp());
}

Routine enemy::heatOneSetUp() {
    // enemyspawn writes enemynumber in its own start; the wait lets that happen first, whichever
    // of the two objects starts earlier.
    co_await wait(0.2f);
    builder().spawnenemy();
    mybody = object().getComponent<Rigidbody>();
    // Assigns maxspeed afresh, so the eased speed and the day's bonus have to come after it.
    tableValues();
    randomnitrometer = world().random().range(-5, 5);
    firstOpponents();
    // Whole-number division, one unit per five days: day 37 adds 7, day 199 adds 39, and from day
    // 200 on the bonus stays at 40.
    maxspeed += day < 200 ? static_cast<float>(day / 5) : 40.0f;
}

void enemy::tableValues() {
    // The jitter is drawn anew for each heat: a table value of 0.3 gives a reaction between 0.25
    // and 0.35 s.
    reaction = tableEntry(reactions) + world().random().range(-kJitter, kJitter);
    maxspeed = tableEntry(maxspeeds);
    acceleration = tableEntry(accelerations);
}

void enemy::firstOpponents() {
    // The heat-1 riders of the first two race days ever start eased.
    PreferenceStore& prefs = world().prefs();
    // The first key not yet saved is written and ends the search, so each call uses up one key.
    // Once both exist, the table speed stands. The day's bonus is still added to the eased 80.
    for (const char* key : {"ekavastuss", "ekavastuss2"})
        if (!prefs.hasKey(key)) {
            maxspeed = kFirstOpponentSpeed;
            prefs.setInt(key, 1);
            return;
        }
}

void enemy::freeRide() {
    referee().weatherss();
    // These objects belong to a race heat. enemyspawn is among them, so builder() cannot be used
    // once this has run.
    for (std::string_view name :
         {"enemyspawn", "scoremenu", "maali", "tulostaulu", "namepohja", "namepohja2"})
        world().destroy(world().require(name));
    for (std::string_view name : {"rengasmittari", "motorfail"})
        world().require(name).transform().setLocalPosition(kAway);
    const Transform& canvas = world().require(kCanvas).transform();
    Object& road = world().instantiate("endless", canvas.position(), canvas.rotation());
    road.transform().setPosition(kEndlessAt);
    road.transform().setLocalEulerAngles(kEndlessAngles);
    road.setName("endless");
    world().require("restartmenu").transform().setLocalPosition(kAway);
    vapaataajoa();
}

void enemy::vapaataajoa() {
    startRoutine(freeRideRelease());
}

Routine enemy::freeRideRelease() {
    co_await wait(1.5f);
    // The bike comes free, but with its turn about y and its z position still frozen, which holds
    // it to a straight line along x.
    releaseBike(world(), FreezeRotationY | FreezePositionZ);
    world().destroy(world().require("loadingscreen"));
    // Comes last because this object carries the component whose routine is running.
    world().destroy(object());
}

// ---- heats -------------------------------------------------------------------------------------

void enemy::resettii() {
    // The body keeps its speed when it is moved, so both velocities are cleared before it goes
    // back to the start.
    mybody->setVelocity(Vec3(0));
    mybody->setAngularVelocity(Vec3(0));
    mytimer = 0.0f;
    liikkuu = 0;
    // Rebuilds maxspeed from the table, so nitro, difficulty and day bonuses of the last heat do
    // not pile up. enemynumber must already name the new rider; enemyspawn's nextopponent sets it.
    tableValues();
    transform().setPosition(world().require("spawnplace2").transform().position());
    nitroFlame(false);
    vaihavastus();
    randomnitrometer = world().random().range(-5, 5);
    nitroison = 0;
    // Later heats gain faster than the first: one unit per three days, so day 100 adds 33. Day 399
    // reaches 133, where the bonus stays.
    maxspeed += day < 400 ? static_cast<float>(day / 3) : 133.0f;
}

void enemy::vaihavastus() {
    // The new model has to exist before findWheels looks for its wheels by name.
    builder().spawnenemy();
    // Draws 0 to 9: 3 is the engine failure, 4 to 6 are short wheelies, and the other six values
    // ride without an act.
    randomact = world().random().range(0, 10);
    findWheels();
    nitrois = builder().nitroOf(enemynumber);
}

// Changes the maxspeed that resettii has worked out, so a call before resettii would be lost. The
// first two calls ever replace the speed with 80 and then 81, which also discards the 5 just taken
// off; from the third on, the 5 is all that changes.
void enemy::makeeasy() {
    maxspeed -= 5.0f;
    PreferenceStore& prefs = world().prefs();
    if (!prefs.hasKey("ekavastuss4a")) {
        prefs.setInt("ekavastuss4a", 1);
        maxspeed = 80.0f;
    } else if (!prefs.hasKey("ekavastuss4b")) {
        prefs.setInt("ekavastuss4b", 1);
        maxspeed = 81.0f;
    }
    log::debug("easy22");
}

void enemy::makeeasy2() {
    maxspeed -= 1.0f;
    log::debug("easy");
}

void enemy::makemedium() {
    maxspeed += 7.0f;
    log::debug("med");
}

void enemy::makehard() {
    maxspeed += 16.0f;
    log::debug("hard");
}

void enemy::makehard2() {
    maxspeed += 19.0f;
    log::debug("hard2");
}

void enemy::startrace() {
    liikkuu = 1;
    // The model may have been replaced since the last lookup, so the wheels are found again before
    // they spin.
    findWheels();
}

// ---- every step and frame ----------------------------------------------------------------------

void enemy::fixedUpdate() {
    if (onkorata != 1 || liikkuu != 1)
        return;
    mytimer += World::kFixedStep;
    // The timer runs from the green light, and until it passes the reaction the rider gets no
    // push.
    if (mytimer <= reaction)
        return;
    nitro();
    push();
    spinWheels();
    poses();
}

void enemy::nitro() {
    // Levels below 2 carry no nitro, and nitroison limits the boost to one per heat until resettii
    // clears it.
    if (nitrois < 2 || nitroison != 0)
        return;
    // Later series fire further along the strip. In series 3 with an offset of -3, nitro starts
    // beyond x = 787, and level 2 raises the top speed by 2 * 5 = 10.
    int base = playerisin == 1 ? 515 : playerisin <= 4 ? 790 : 1600;
    if (transform().position().x > static_cast<float>(randomnitrometer + base)) {
        nitroison = 1;
        nitroFlame(true);
        maxspeed += static_cast<float>(nitrois * (playerisin == 1 ? 3 : 5));
    }
}

void enemy::push() {
    // Minus the world right axis, taken in the body's own frame: with the rider turned 90 degrees
    // about y that is its forward, the race direction +x.
    if (speed < maxspeed - 10.0f)
        mybody->addRelativeForce(transform().right() * -acceleration);
}

void enemy::spinWheels() {
    // The handles die with the old bike model. This step then only looks the wheels up again, and
    // they turn from the next one.
    if (!vanne.alive() || !vanne2.alive()) {
        findWheels();
        return;
    }
    vanne->transform().rotate(Vec3(1, 0, 0), kWheelSpin);
    vanne2->transform().rotate(Vec3(1, 0, 0), kWheelSpin);
}

void enemy::poses() {
    float x = transform().position().x;
    // The bounds are exclusive and checked at each physics step. With act 4, x = 310 holds the
    // front up at 15 degrees, and from just past 312 on the pose is level again.
    bool shortWheelie = ((randomact == 4 || randomact == 5) && x > 308.0f && x < 312.0f) ||
                        (randomact == 6 && x > 310.0f && x < 315.0f);
    bool wheelieDone = ((randomact == 4 || randomact == 5) && x > 312.0f) || (randomact == 6 && x > 315.0f);
    if (keulintahaaste == 1 && x > kWheelieFrom)
        pose(30.0f);
    if (randomact == 3 && x > kFailureAt) {
        world().require(kBikespawn).requireComponentNamed(kBikespawnClass).call(kCreateEnemyExplosion);
        // Clearing liikkuu stops the later steps before they reach this point, so the explosion is
        // called once. The push ends too, but the velocity is left alone, so the bike rolls on.
        liikkuu = 0;
        return;
    }
    if (shortWheelie)
        pose(15.0f);
    else if (wheelieDone)
        pose(0.0f);
}

void enemy::pose(float angle) {
    // Tilts the first child rather than the body, so the direction push takes from the body's own
    // axes does not change.
    transform().child(0).setLocalEulerAngles(Vec3(angle, kTurned, 0.0f));
}

void enemy::findWheels() {
    // The search covers the whole world by name, so no other object may carry these two names
    // while the rider is on the strip.
    vanne = world().find("WheelBack1a");
    vanne2 = world().find("WheelFront1a");
}

void enemy::update() {
    // Read by the next steps' push test: the speed of the last rendered frame.
    if (onkorata == 1 && playerisin >= 1 && mybody)
        speed = glm::length(mybody->velocity()) * kSpeedUnits;
}

// ---- the finish --------------------------------------------------------------------------------

void enemy::onTriggerEnter(Collider& other) {
    if (onkorata != 1 || !other.object().compareTag(kFinishTag))
        return;
    nitroFlame(false);
    referee().enemymaaliin();
    pose(0.0f);
    // Ends push, nitro and poses past the line; the body keeps the velocity it has.
    liikkuu = 0;
}

// ---- helpers -----------------------------------------------------------------------------------

float enemy::tableEntry(const std::vector<float>& table) const {
    // An index outside the table takes the last entry: with 29 entries, index 31 reads entry 28.
    // An empty table gives 0.
    if (enemynumber < 0 || enemynumber >= static_cast<int>(table.size())) {
        log::warn("enemy: rider index {} is outside the rider tables; riding as the last rider", enemynumber);
        return table.empty() ? 0.0f : table.back();
    }
    return table[static_cast<size_t>(enemynumber)];
}

enemyspawn& enemy::builder() const {
    return world().require(kEnemyspawn).requireComponent<enemyspawn>();
}

gamelogic& enemy::referee() const {
    return world().require(kGamelogic).requireComponent<gamelogic>();
}

void enemy::nitroFlame(bool on) {
    world().require("nitrochild").transform().child(0).object().setActive(on);
}

} // namespace ks
