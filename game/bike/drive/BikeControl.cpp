/*
 * Runs the bike from wake to ride: it registers state by name, prepares the bike once, then
 * sequences each frame and each fixed step. Wake fetches the rigid body and builds the wheels,
 * start looks up scene objects and copies saved values over some model settings, and a delayed
 * routine sets ready. In the fixed step the button inputs become accel, which feeds gearbox,
 * engine speed and wheel torque; the frame step turns speed and steering angle into the visible
 * pose. Steps hand results on through member fields, so their order matters.
 */
#include "game/bike/drive/BikeControl.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bike/drive/bike_math.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/common/saved_values.h"

namespace ks {

namespace {

// The model's tuning, shown under the settings' own names (they do not clash with the bike's).
void describeSettings(Describe<BikeControl>& d) {
    using B = BikeControl;
    using S = BikeSetting;
    // Each entry goes through two member pointers, first the settings struct and then the value
    // inside it, so the nested values are registered flat beside the bike's own fields.
    d.field("showNormalGizmos", &B::bikeSetting, &S::showNormalGizmos)
        .field("maxWheelie", &B::bikeSetting, &S::maxWheelie)
        .field("speedWheelie", &B::bikeSetting, &S::speedWheelie)
        .field("slipBrake", &B::bikeSetting, &S::slipBrake)
        .field("springs", &B::bikeSetting, &S::springs)
        .field("dampers", &B::bikeSetting, &S::dampers)
        .field("bikePower", &B::bikeSetting, &S::bikePower)
        .field("shiftPower", &B::bikeSetting, &S::shiftPower)
        .field("brakePower", &B::bikeSetting, &S::brakePower)
        .field("shiftCentre", &B::bikeSetting, &S::shiftCentre)
        .field("maxSteerAngle", &B::bikeSetting, &S::maxSteerAngle)
        .field("maxTurn", &B::bikeSetting, &S::maxTurn)
        .field("shiftDownRPM", &B::bikeSetting, &S::shiftDownRPM)
        .field("shiftUpRPM", &B::bikeSetting, &S::shiftUpRPM)
        .field("idleRPM", &B::bikeSetting, &S::idleRPM)
        .field("stiffness", &B::bikeSetting, &S::stiffness)
        .field("automaticGear", &B::bikeSetting, &S::automaticGear)
        .field("LimitBackwardSpeed", &B::bikeSetting, &S::LimitBackwardSpeed)
        .field("LimitForwardSpeed", &B::bikeSetting, &S::LimitForwardSpeed)
        .templateName("brakeParticlePrefab", &B::bikeParticles, &BikeParticles::brakeParticlePrefab, true);
}

} // namespace

void BikeControl::describe(Describe<BikeControl>& d) {
    d.name("BikeControl")
        .field("accelFwd", &BikeControl::accelFwd)
        .field("accelBack", &BikeControl::accelBack)
        .field("nos", &BikeControl::nos)
        .field("shift", &BikeControl::shift)
        .field("steer", &BikeControl::steer)
        .field("steer2", &BikeControl::steer2)
        .field("alko", &BikeControl::alko)
        .field("racing", &BikeControl::racing)
        .field("startrpm", &BikeControl::startrpm)
        .field("ready", &BikeControl::ready)
        .field("crash", &BikeControl::crash)
        .field("olipaussil", &BikeControl::olipaussil)
        .field("wheelieoli", &BikeControl::wheelieoli)
        .field("brake", &BikeControl::brake)
        .field("accel", &BikeControl::accel)
        .field("speed", &BikeControl::speed)
        .field("slip", &BikeControl::slip)
        .field("w_rotate", &BikeControl::w_rotate)
        .field("shifting", &BikeControl::shifting)
        .field("curTorque", &BikeControl::curTorque)
        .field("MotorRotation", &BikeControl::MotorRotation)
        .field("flipRotate", &BikeControl::flipRotate)
        .field("currentGear", &BikeControl::currentGear)
        .field("NeutralGear", &BikeControl::NeutralGear)
        .field("shiftDelay", &BikeControl::shiftDelay)
        .field("shiftTime", &BikeControl::shiftTime)
        .field("motorRPM", &BikeControl::motorRPM)
        .field("wantedRPM", &BikeControl::wantedRPM)
        .field("Pitch", &BikeControl::Pitch)
        .field("PitchDelay", &BikeControl::PitchDelay)
        .field("efficiencyTableStep", &BikeControl::efficiencyTableStep)
        .field("nosmaara", &BikeControl::nosmaara)
        .field("noslaskuri", &BikeControl::noslaskuri)
        .field("nossuutin", &BikeControl::nossuutin)
        .field("nospotku", &BikeControl::nospotku)
        .field("Wheelie", &BikeControl::Wheelie)
        .field("mytime", &BikeControl::mytime)
        .field("mytimetail", &BikeControl::mytimetail)
        .field("myrecord", &BikeControl::myrecord)
        .field("totalwheelies", &BikeControl::totalwheelies)
        .field("tailtoground", &BikeControl::tailtoground)
        .field("eturengasoliylhaal", &BikeControl::eturengasoliylhaal)
        .field("coins", &BikeControl::coins)
        .field("fastestspeed", &BikeControl::fastestspeed)
        .field("maxspeed", &BikeControl::maxspeed)
        .field("rengasluku", &BikeControl::rengasluku)
        .field("dura", &BikeControl::dura)
        .field("motorprosentt", &BikeControl::motorprosentt)
        .field("motorprosentt2", &BikeControl::motorprosentt2)
        .field("camshaftmaara", &BikeControl::camshaftmaara)
        .field("paukkuitimer", &BikeControl::paukkuitimer)
        .field("grip", &BikeControl::grip)
        .field("wheeliearvo", &BikeControl::wheeliearvo)
        .field("suttaa", &BikeControl::suttaa)
        .field("created", &BikeControl::created)
        .field("paukkui", &BikeControl::paukkui)
        .field("mopo", &BikeControl::mopo)
        .field("maa", &BikeControl::maa)
        .field("ismanual", &BikeControl::ismanual)
        .field("speedarvo", &BikeControl::speedarvo)
        .field("alkupspeedarvo", &BikeControl::alkupspeedarvo)
        .field("acc", &BikeControl::acc)
        .field("paussitimer", &BikeControl::paussitimer)
        .templateName("coinprefab", &BikeControl::coinprefab)
        .method("laskearvoo", &BikeControl::laskearvoo)
        .method("findparts2", &BikeControl::findparts2)
        .method("ShiftUp", &BikeControl::ShiftUp)
        .method("ShiftDown", &BikeControl::ShiftDown)
        .method("changegearnow", &BikeControl::changegearnow)
        .method("checkgears", &BikeControl::checkgears)
        .method("alko1", &BikeControl::alko1)
        .method("paukkuu", &BikeControl::paukkuu);
    describeSettings(d);
}

// ---- wake and set-up ---------------------------------------------------------------------------

void BikeControl::awake() {
    // ShiftUp in automatic mode never clears neutral, and driveWheel gives no torque while it is
    // set, so a model that starts in neutral would have no wheel drive.
    if (bikeSetting.automaticGear)
        NeutralGear = false;
    myRigidbody = object().requireComponent<Rigidbody>();
    // Keeps the handlebar's rest rotation. lean() multiplies the steering angle onto this value
    // every frame, so the turn does not accumulate.
    if (Object* steerBar = bikeSetting.bikeSteer.peek())
        SteerRotation = steerBar->transform().localRotation();
    buildWheels();
}

void BikeControl::start() {
    // The order counts: laskearvoo needs the engine text found here and the bike number from
    // readSavedGame. The routine started by findparts2 does its look-ups a second later, after the
    // other steps have run.
    findRideObjects();
    readSavedGame();
    findparts2();
    firstRideKeys();
    laskearvoo();
}

void BikeControl::findRideObjects() {
    World& w = world();
    rengasneedle = w.require("rengasneedle");
    warninglight = w.require("warninglight").requireComponent<Image>();
    motorprosent = w.require("failtext").requireComponent<Text>();
    currentwheelie = w.require("current wheelie").requireComponent<Text>();
    bikespawn = w.require("bikespawn");
}

void BikeControl::readSavedGame() {
    PreferenceStore& prefs = world().prefs();
    mopo = savedBike(prefs).value_or(0); // a bike out of range rides as bike 0
    // The key is built from the bike number, so mopo has to be read first.
    camshaftmaara = prefs.getFloat(keys::tuning(mopo, keys::Tuning::Camshaft));
    maa = prefs.getInt("maa");
    ismanual = prefs.getInt("ismanual");
    // Only the value 1 forces manual mode, starting in first gear. Otherwise the model's own
    // gearbox setting and gear stand, and an automatic starting in gear 0 shifts up by itself once
    // gas is given below speed 5.
    if (ismanual == 1) {
        bikeSetting.automaticGear = false;
        currentGear = 1;
    }
    fastestspeed = prefs.getInt("fastest");
    coins = prefs.getInt("coins");
    myrecord = prefs.getFloat("myrecord");
    totalwheelies = prefs.getFloat("totalwheelies");
    mytime = 0.0f;
}

void BikeControl::firstRideKeys() {
    PreferenceStore& prefs = world().prefs();
    prefs.setInt("playedthegame", 1);
    // The key's presence marks an existing save, so maxlavalevel is set back to 1 only on the
    // first ride and later progress is left alone.
    if (!prefs.hasKey("newplayer")) {
        prefs.setInt("newplayer", 1);
        prefs.setInt("maxlavalevel", 1);
    }
    if (!prefs.hasKey("expkerroin"))
        prefs.setInt("expkerroin", 1);
}

// Can be called again by name to take over changed values. Statistics come before durability,
// which copies dura, and nitro comes before the buttons, which look at nospotku. Each call also
// restarts the nitro counter and the engine percentages.
void BikeControl::laskearvoo() {
    readStatistics();
    readNitro();
    placeButtons();
    readDurability();
}

void BikeControl::readStatistics() {
    PreferenceStore& prefs = world().prefs();
    speedarvo = prefs.getInt("arvospeed");
    alkupspeedarvo = speedarvo;
    acc = prefs.getInt("arvoacc");
    wheeliearvo = prefs.getInt("arvowheelie");
    if (wheeliearvo <= 0)
        wheeliearvo = 1;
    grip = prefs.getInt("arvogrip");
    dura = static_cast<float>(prefs.getInt("arvodura"));
    // fixedUpdate calls engineFailure whenever dura is below 1, so a saved 0 is raised to 1 to
    // keep the bike from starting the ride already failed.
    if (dura < 1.0f)
        dura = 1.0f;
    // The saved statistics replace the model's power and forward speed limit, so the values set on
    // the model do not survive start.
    bikeSetting.bikePower = static_cast<float>(acc);
    bikeSetting.shiftPower = static_cast<float>(acc);
    bikeSetting.LimitForwardSpeed = static_cast<float>(speedarvo);
    maxspeed = prefs.getInt("maxspeed");
}

void BikeControl::readNitro() {
    PreferenceStore& prefs = world().prefs();
    nossuutin = savedDivisor(prefs, keys::tuning(mopo, keys::Tuning::Nitro));
    // The counter starts at the divisor rather than at zero, and nitroStep adds 1 per step until
    // it passes nosmaara.
    noslaskuri = nossuutin;
    // The fitted nitro variant; one out of range counts as no nitro.
    int fitted = savedVariant(prefs, mopo, kNitroSlot).value_or(0);
    // A larger divisor shortens the nitro but strengthens its force. Variant 2 with divisor 1
    // gives 60, passed after 60 steps from 1; with divisor 2 it gives 30, passed after 29 steps
    // from 2, at twice the force.
    nosmaara = static_cast<float>(fitted * 30) / nossuutin;
    nospotku = fitted;
}

void BikeControl::placeButtons() {
    World& w = world();
    Vec3 brakePoint = w.require("brakepoint").transform().localPosition();
    Transform& nitroButton = w.require("nitrobutton").transform();
    // Variants 0 and 1 both leave the button off screen; from variant 2 on it sits 140 local units
    // above the brake point.
    if (nospotku > 1)
        nitroButton.setLocalPosition(brakePoint + Vec3(0.0f, 140.0f, 0.0f));
    else
        nitroButton.setPosition(kOffScreen);
    w.require("Brake").transform().setLocalPosition(brakePoint);
}

void BikeControl::readDurability() {
    motorprosentt = dura;
    motorprosentt2 = dura;
    // The font size changes only above 99, so a durability of 100 gets size 50 while 99 keeps the
    // size set on the text.
    if (dura > 99.0f)
        motorprosent->fontSize = 50;
}

void BikeControl::findparts2() {
    startRoutine(findParts());
}

Routine BikeControl::findParts() {
    // Until this wait ends, playerr and tuli are not filled in by this routine. Setting ready to 1
    // afterwards switches on headingLock and engineSound.
    co_await wait(1.0f);
    World& w = world();
    playerr = w.require("Player");
    w.require("LowCrashSound").requireComponent<AudioSource>().setVolume(1.0f);
    ready = 1;
    tuli = w.require("tuli");
}

// ---- every frame -------------------------------------------------------------------------------

void BikeControl::update() {
    // A crash flag can last a single frame, so both the frame and the fixed step latch it before
    // doing anything else.
    noteCrash();
    tyreNeedleAndEngineText();
    headingLock();
    brakeFlag();
    lean();
    bodyPose();
    speedRecords();
}

void BikeControl::headingLock() {
    if (ready != 1)
        return;
    // Holds the bike's heading at 90 degrees while pitch and roll stay free. The 0.1 degree
    // tolerance avoids needless writes: 89.95 is left alone, 91 is set back to 90.
    Vec3 e = transform().localEulerAngles();
    if (e.y > 90.1f || e.y < 89.9f)
        transform().setLocalEulerAngles({e.x, 90.0f, e.z});
}

void BikeControl::brakeFlag() {
    // True only with full gas and full brake held together; braking alone leaves it false. The
    // gearbox then does not shift up on high revs, and driveWheel cuts the motor torque.
    brake = accelFwd == 1.0f && accelBack == -1.0f;
}

void BikeControl::lean() {
    // The lean grows with speed up to 100 and vanishes at standstill. With maxTurn 1.5, steer2 at
    // 10 and speed 50 the target is 10 * 1.5 * 0.5 = 7.5 degrees, approached gradually by the next
    // line.
    float target = steer2 * bikeSetting.maxTurn * clampf(speed / 100.0f, 0.0f, 1.0f);
    MotorRotation = lerpAngle(MotorRotation, target, 5.0f * world().deltaTime());
    Object* steerBar = bikeSetting.bikeSteer.peek();
    // The angle read here was written to the front collider by motorTorque in the fixed step, so
    // the visible bar follows the physical wheel.
    if (steerBar && wheels[0].collider)
        steerBar->transform().setLocalRotation(SteerRotation *
                                               angleAxis(wheels[0].collider->steerAngle, kUp));
}

void BikeControl::bodyPose() {
    // A crash levels the visual body and drops the wheelie. Returning early also keeps fallCheck
    // from calling crashRider in the same frame.
    if (crash) {
        bikeSetting.MainBody->transform().setLocalRotation(Quat(1, 0, 0, 0));
        Wheelie = 0.0f;
        return;
    }
    flipAndCap();
    fallCheck();
    wheelieGrowth();
    pitchBody();
}

void BikeControl::fallCheck() {
    // A bike that has dropped below height -10 counts as crashed even without any collision.
    if (transform().position().y < -10.0f)
        crashRider();
}

// ---- every fixed step --------------------------------------------------------------------------

void BikeControl::fixedUpdate() {
    noteCrash();
    backfireCoolDown();
    if (alko == 0)
        heldAtStartLine();
    if (dura < 1.0f)
        engineFailure();
    pauseGrace();
    // Nitro runs before the push because it may clear nos on its last step, and forwardPush then
    // already applies the limits without nitro. The push still uses the speed measured in the
    // previous step.
    nitroStep();
    forwardPush();
    measureSpeed();
    tailAndWheelieScore();
    centreOfMass();
    // Sets accel for the gearbox and wanted engine speed that follow. Torque comes after
    // engineSpeed because it picks its efficiency from motorRPM.
    inputs();
    automaticGearbox();
    wantedEngineSpeed();
    wheelWork();
    engineSpeed();
    motorTorque();
    if (ready == 1)
        engineSound();
}

void BikeControl::pauseGrace() {
    if (olipaussil != 1)
        return;
    // Counts fixed steps, not seconds: the flag clears on step 201, about 4 s if a step lasts 0.02
    // s.
    paussitimer += 1.0f;
    if (paussitimer > 200.0f) {
        olipaussil = 0;
        paussitimer = 0.0f;
    }
}

void BikeControl::measureSpeed() {
    // Speed is a magnitude, so it is positive in reverse too. The factor sets the unit shared by
    // all speed limits: a velocity of 10 reads as 47.
    speed = glm::length(myRigidbody->velocity()) * 4.7f;
}

void BikeControl::centreOfMass() {
    if (crash) {
        // Lifting the constraints lets the bike tumble freely. Only the centre of mass is set back
        // once crash is false; the constraints are not restored here.
        myRigidbody->constraints = FreezeNone;
        myRigidbody->setCenterOfMass({0.0f, 0.0f, 0.0f});
    } else {
        myRigidbody->setCenterOfMass(bikeSetting.shiftCentre);
    }
}

void BikeControl::inputs() {
    // Gas wins over the brake: with both held, accel is the gas value and the launch code still
    // runs. Only without gas does the brake's negative value reach accel.
    if (accelFwd != 0.0f) {
        accel = accelFwd;
        launchAndWheelspin();
        wheelieAssist();
    } else {
        accel = accelBack;
    }
}

// ---- contacts ----------------------------------------------------------------------------------

void BikeControl::onCollisionEnter(const Collision& collision) {
    crashSoundAndObstacles(collision);
}

void BikeControl::onTriggerEnter(Collider& other) {
    finishLine(other);
}

void BikeControl::onTriggerStay(Collider& other) {
    lavaContact(other);
}

void BikeControl::paukkuu() {
    backfire();
}

} // namespace ks
