// gamelogic: the ride start, the heat start, the start light, the launch and the running time.
#include "game/modes/drag/gamelogic.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/number_format.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/drag/field_access.h"
#include "game/modes/names.h"

namespace ks {

namespace {

using namespace modes::names;

constexpr const char* kWarmUp = "Tap brake & gas\nto warmpup tyre";
constexpr const char* kThrottle = "Throttle motor to green zone";
// clearReleasePrompt compares the shown text with this constant, so the prompt has to be shown
// through it as well.
constexpr const char* kRelease = "Release brake!";
constexpr Vec4 kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Vec4 kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
constexpr Vec4 kGreenCone{0.0f, 1.0f, 0.0f, 1.0f};
constexpr int kCones = 6;
// A panel put here is moved out of sight but stays active.
constexpr Vec3 kAway{9990.0f, 0.0f, 0.0f};
/// The last sky that counts as daylight for the shadow lights.
constexpr int kLastDaySky = 10;

/// The open interval (lo, hi) holds t.
bool inside(float t, float lo, float hi) {
    return lo < t && t < hi;
}

} // namespace

// These strings are how other components look up the fields and methods, so changing one breaks
// such a lookup at run time, not at compile time.
void gamelogic::describe(Describe<gamelogic>& d) {
    d.name("gamelogic")
        .field("playing", &gamelogic::playing)
        .field("mytimer", &gamelogic::mytimer)
        .field("bestreaction", &gamelogic::bestreaction)
        .field("besttime8", &gamelogic::besttime8)
        .field("besttime4", &gamelogic::besttime4)
        .field("besttime1", &gamelogic::besttime1)
        .field("liikkuuko", &gamelogic::liikkuuko)
        .field("cointext", &gamelogic::cointext)
        .field("mylaptime", &gamelogic::mylaptime)
        .field("itsemaalissa", &gamelogic::itsemaalissa)
        .field("vihollinenmaalissa", &gamelogic::vihollinenmaalissa)
        .field("myreaction", &gamelogic::myreaction)
        .field("enemyreaction", &gamelogic::enemyreaction)
        .field("enemylaptime", &gamelogic::enemylaptime)
        .field("totalwins", &gamelogic::totalwins)
        .field("difficult", &gamelogic::difficult)
        .field("haviot", &gamelogic::haviot)
        .field("voitot0s", &gamelogic::voitot0s)
        .field("voitot1s", &gamelogic::voitot1s)
        .field("voitot2s", &gamelogic::voitot2s)
        .field("totalplays", &gamelogic::totalplays)
        .field("said", &gamelogic::said)
        .field("playerisin", &gamelogic::playerisin)
        .field("run", &gamelogic::run)
        .field("saais", &gamelogic::saais)
        .field("pituusis", &gamelogic::pituusis)
        .field("weatheris", &gamelogic::weatheris)
        .method("vaihagrafffaa", &gamelogic::vaihagrafffaa)
        .method("weatherss", &gamelogic::weatherss)
        .method("starttii", &gamelogic::starttii)
        .method("resettii", &gamelogic::resettii)
        .method("itsemaaliin", &gamelogic::itsemaaliin)
        .method("enemymaaliin", &gamelogic::enemymaaliin)
        .method("tarkastaenemy", &gamelogic::tarkastaenemy)
        .method("findparts2", &gamelogic::findparts2);
}

// ---- ride start --------------------------------------------------------------------------------

void gamelogic::start() {
    // The save is read first because playerisin decides whether the scenery is loaded and saais
    // decides which one.
    readSave();
    // With playerisin at 0 the loading screen also stays, since vaihagrafffaa is what removes it.
    if (playerisin > 0)
        vaihagrafffaa();
    weatherss();
}

void gamelogic::readSave() {
    PreferenceStore& prefs = world().prefs();
    playerisin = savedIndex(prefs, "playerisin", 0, kSeriesCount, 0);
    run = savedIndex(prefs, "run", 0, kHeats - 1, 0);
    bestreaction = prefs.getFloat("reaction");
    besttime8 = prefs.getFloat("besttime8");
    besttime4 = prefs.getFloat("besttime4");
    besttime1 = prefs.getFloat("besttime1");
    // A stored time under one second counts as no time yet and becomes 666, slow enough for a real
    // run to beat.
    if (besttime1 < 1.0f)
        besttime1 = 666.0f;
    saais = savedIndex(prefs, "saais", 0, 3, 3);
    pituusis = savedIndex(prefs, "pituusis", 0, 2, 0);
    difficult = savedIndex(prefs, "difficult", -1, 3, 0);
    totalwins = prefs.getInt("totalwins");
}

void gamelogic::vaihagrafffaa() {
    const Scenery& s = kSceneries[static_cast<size_t>(saais >= 0 && saais <= 2 ? saais : 3)];
    const Transform& canvas = world().require(kCanvas).transform();
    // The canvas pose is only a starting value: the next two calls overwrite both position and
    // rotation.
    Object& track = world().instantiate(s.resource, canvas.position(), canvas.rotation());
    track.transform().setPosition(s.position);
    track.transform().setLocalEulerAngles(Vec3(0));
    track.setName("track");
    world().destroy(world().require("loadingscreen"));
}

void gamelogic::weatherss() {
    // weatheris indexes skyboxsun, whose cells run from 0 to 14.
    weatheris = world().random().range(0, kSkies);
    // Without a renderer the sky is skipped, but the lights below are still switched.
    if (Renderer* renderer = world().system<Renderer>())
        renderer->lighting().sky = skyboxsun[static_cast<size_t>(weatheris)];
    bool shadows = world().prefs().getInt("shadow2") == 1;
    Transform& camera = world().require(kMainCamera).transform();
    // With "shadow2" at 1 exactly one of the two lights is on: sky 10 lights the first, sky 11 the
    // second. With any other value both are off.
    camera.child(0).object().setActive(shadows && weatheris <= kLastDaySky);
    camera.child(1).object().setActive(shadows && weatheris > kLastDaySky);
}

// ---- heat start --------------------------------------------------------------------------------

void gamelogic::starttii() {
    // run counts the heats already started, so kHeats means the day is over. The check comes
    // before any state is touched.
    if (run >= kHeats) {
        log::info("gamelogic: the race day's {} heats are ridden", kHeats);
        return;
    }
    liikkuuko = 0;
    said = 0;
    playing = 1;
    world().require(kBikespawn).requireComponentNamed(kBikespawnClass).call(kRestartmopo);
    raceDay().nollaapointsit();
    showPanel("scoremenu", kAway);
    leadIn();
    // Read again for each heat, so that a level saved since the ride start takes effect.
    difficult = savedIndex(world().prefs(), "difficult", -1, 3, 0);
    textt = world().require(kMessage);
    laptime = world().require(kClock);
    findparts2();
    // Up to the increment below, run is still the zero-based number of the heat being started:
    // heat 0 applies the difficulty to the opponent, later heats bring in a new one.
    if (run == 0)
        opponentOffset();
    placeFinish();
    if (run > 0)
        nextHeatOpponent();
    // Raised and saved only after the opponent is chosen, because nextopponent reads the saved
    // "run" and must find this heat's number there.
    run += 1;
    world().prefs().setInt("run", run);
    itsemaalissa = 0;
    vihollinenmaalissa = 0;
}

void gamelogic::leadIn() {
    // The first heat ever has a 6-second lead-in, every later one 4 seconds.
    PreferenceStore& prefs = world().prefs();
    // Green comes at clock 6, so the wait is 12 seconds the first time and 10 afterwards. Only the
    // presence of the key matters here, not its value.
    if (prefs.hasKey("eka")) {
        mytimer = -4.0f;
    } else {
        mytimer = -6.0f;
        prefs.setInt("eka", 1);
    }
}

void gamelogic::opponentOffset() {
    // Level 0 falls to the default branch and leaves the opponent as it is.
    switch (difficult) {
    case -1:
        opponent().makeeasy2();
        break;
    case 1:
        opponent().makemedium();
        break;
    case 2:
        opponent().makehard();
        break;
    case 3:
        opponent().makehard2();
        break;
    default:
        break;
    }
}

void gamelogic::placeFinish() {
    // Length 0 keeps the finish where the scene has it; 1 moves it to "spawnplace3" and 2 to
    // "spawnplace4", in x only.
    if (pituusis < 1)
        return;
    Transform& finish = world().require(kFinish).transform();
    float x = world().require(pituusis >= 2 ? "spawnplace4" : "spawnplace3").transform().position().x;
    Vec3 at = finish.position();
    finish.setPosition(Vec3(x, at.y, at.z));
}

void gamelogic::nextHeatOpponent() {
    raceDay().nextopponent();
    // The reset comes before the easing below, so the easing acts on the reset opponent.
    opponent().resettii();
    // Only the first heat 2 ever finds the keys missing, and eases its rider twice.
    PreferenceStore& prefs = world().prefs();
    for (const char* key : {"ekavastuss3", "ekavastuss4"})
        if (!prefs.hasKey(key)) {
            opponent().makeeasy();
            prefs.setInt(key, 1);
        }
}

// Unlike starttii, this leaves run, the difficulty and the opponent alone, so the same heat is
// ridden again, with green ten seconds away.
void gamelogic::resettii() {
    itsemaalissa = 0;
    vihollinenmaalissa = 0;
    said = 0;
    liikkuuko = 0;
    playing = 1;
    mytimer = -4.0f;
    world().require(kGameMenu).transform().child(0).object().setActive(true);
    findparts2();
}

void gamelogic::findparts2() {
    startRoutine(findBike());
}

Routine gamelogic::findBike() {
    // starttii asks for a fresh bike just before this routine starts, and the delay gives it time
    // to be in place under its name. launch first needs mopo after green, at least ten seconds
    // after the clock was set.
    co_await wait(1.0f);
    mopo = world().require(kBike);
}

// ---- every step --------------------------------------------------------------------------------

void gamelogic::fixedUpdate() {
    // Any other value of playing stops the clock, and with it the lights, the running time and the
    // launch.
    if (playing != 1)
        return;
    mytimer += World::kFixedStep;
    startLight();
    // The throttle and brake fields are not read here until the clock has passed green.
    if (mytimer > kGreen) {
        runningTime();
        launch();
    }
}

// Runs the light sequence from the clock alone. A window narrower than World::kFixedStep could be
// jumped over, and the narrowest here span 0.03 s; with a shorter step the clock can land in a
// window more than once and repeat its action. Both lead-ins start before the first window, so the
// whole sequence is played.
void gamelogic::startLight() {
    // The windows do not overlap: at most one acts per step.
    if (inside(mytimer, -1.99f, -1.72f))
        showLight(kWarmUp, kGrey, valo0, nullptr);
    else if (inside(mytimer, 0.99f, 1.02f))
        showLight("", kRed, valo1, startsound1);
    else if (inside(mytimer, 3.99f, 4.02f))
        showLight(kThrottle, kYellow, valo2, startsound1);
    else if (inside(mytimer, 5.99f, 6.02f))
        greenLight();
    else if (inside(mytimer, 7.99f, 8.02f))
        clearReleasePrompt();
}

// Sets the prompt, the cones and the lamp together so that they agree. A null sound makes the
// change silent, as for the warm-up prompt.
void gamelogic::showLight(const char* prompt, Vec4 cone, const std::shared_ptr<const Sprite>& light,
                          const ClipPtr& sound) {
    textt->requireComponent<Text>().text = prompt;
    // The cones are named "conee1" to "conee6"; one without a material is passed over.
    for (int i = 1; i <= kCones; ++i)
        if (auto material =
                world().require("conee" + std::to_string(i)).requireComponent<MeshRenderer>().material())
            material->colour = cone;
    world().require("startlight112").requireComponent<Image>().sprite = light;
    if (sound)
        object().requireComponent<AudioSource>().playOneShot(sound);
}

void gamelogic::greenLight() {
    showLight(kRelease, kGreenCone, valo3, startsound2);
    world().require("warninglight").requireComponent<Image>().sprite = lightoff;
    // The light itself sets the opponent off, whatever the player is doing.
    opponent().startrace();
}

void gamelogic::clearReleasePrompt() {
    Text& text = textt->requireComponent<Text>();
    // Only the release prompt is cleared, so a different message written since green stays on
    // screen. The lamp goes back to valo0 either way.
    if (text.text == kRelease)
        text.text = "";
    world().require("startlight112").requireComponent<Image>().sprite = valo0;
}

void gamelogic::runningTime() {
    // Once the player has finished, the text keeps its last value even if the clock runs on. A
    // clock of 14.25 stands for a running time of 8.25 s.
    if (itsemaalissa == 0)
        laptime->requireComponent<Text>().text = formatNumber(mytimer - kGreen, "#.###") + " S.";
}

// Takes the player through liikkuuko: 0 until the first brake or closed throttle after green, 1
// until the brake is off with full throttle, then 2. The two conditions exclude each other for the
// same field values.
void gamelogic::launch() {
    Component& bike = drive();
    // Exact values: the relays write -1, 0 and 1.
    if (floatField(bike, kAccelBack) == -1.0f || floatField(bike, kAccel) == 0.0f)
        holdAtLine(bike);
    if (liikkuuko == 1 && floatField(bike, kAccelBack) == 0.0f && floatField(bike, kAccel) == 1.0f)
        leaveLine(bike);
}

// Makes the same two writes as releaseBike, leaving only rotation about y frozen. It runs in each
// step after green with the brake on or the throttle closed, even once the bike has left; the
// kAlko1 call is limited to the first time.
void gamelogic::holdAtLine(Component& bike) {
    setIntField(bike, kAlko, 1);
    if (liikkuuko == 0) {
        liikkuuko = 1;
        bike.call(kAlko1);
    }
    mopo->requireComponent<Rigidbody>().constraints = FreezeRotationY;
}

void gamelogic::leaveLine(Component& bike) {
    // State 2 fails the test for 1 in launch, so the reaction is taken once per heat, until
    // starttii or resettii sets it back to 0.
    liikkuuko = 2;
    if (said == 0) {
        said = 1;
        setIntField(bike, kRacing, 1);
    }
    // Keeps the motor speed at the moment of leaving, before it changes with the ride.
    setFloatField(bike, kStartRpm, floatField(bike, kMotorRpm));
    float reaction = mytimer - kGreen;
    // The reaction kept for the heat is at least 0.01, while the record uses the raw value: a
    // clock of 6.004 gives myreaction 0.01 but is compared and saved as about 0.004. It is above
    // zero because launch runs only past green.
    myreaction = std::max(reaction, 0.01f);
    // Lower is better. The record is stored at once and copied to the field, so later heats
    // compare with the new value.
    if (reaction < bestreaction) {
        world().prefs().setFloat("reaction", reaction);
        bestreaction = reaction;
    }
}

// ---- helpers -----------------------------------------------------------------------------------

enemy& gamelogic::opponent() const {
    return world().require(kEnemy).requireComponent<enemy>();
}

enemyspawn& gamelogic::raceDay() const {
    return world().require(kEnemyspawn).requireComponent<enemyspawn>();
}

// Needs mopo, which findBike sets one second after findparts2 is called.
Component& gamelogic::drive() const {
    return mopo->requireComponentNamed(kBikeControl);
}

void gamelogic::showPanel(std::string_view name, Vec3 at) {
    world().require(name).transform().setLocalPosition(at);
}

void gamelogic::setText(std::string_view name, std::string text) {
    world().require(name).requireComponent<Text>().text = std::move(text);
}

} // namespace ks
