// The start line and the engine's wear: the tyre needle and the engine percentage, the over-rev
// wear with its warning lamp, the burnout's tyre heat, the launch verdicts, the wheelspin rule,
// the engine failure, the backfire, and the bike's contacts with obstacles and the finish line.
#include <algorithm>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/names.h"
#include "game/bike/sound/sound1.h"
#include "game/common/number_format.h"
#include "game/common/saved_values.h"

namespace ks {

namespace {

/// From this durability up the engine shows "∞", never wears and never fails.
constexpr float kUnbreakable = 99.0f;
constexpr float kOverRev = 4400.0f;
constexpr float kWearPerStep = 0.1f;
constexpr float kHottestTyre = -180.0f;
constexpr float kPerfectLaunchRPM = 3400.0f;
/// The verdict pop-ups live this many steps longer than a plain one.
constexpr float kVerdictExtraLife = 100.0f;
constexpr float kBackfireRPM = 3000.0f;
constexpr float kBackfireCoolSteps = 100.0f;
/// The one camshaft setting that backfires.
constexpr float kBackfireCamshaft = 1.2f;

struct TyreVerdict {
    float below; // needle angle this verdict lies under
    int gripChange;
    const char* message;
};

// The needle falls towards -180 as the tyre heats; the first row whose bound the angle is under wins.
constexpr TyreVerdict kTyreVerdicts[] = {
    {-145.0f, 10, "Perfect tyre temp\nbonus 10% grip"},
    {-90.0f, 0, "Good tyre temp"},
    {-35.0f, -10, "Low tyre temp\n -10% grip"},
};
// -35 and above, and anything that is not a number.
constexpr TyreVerdict kColdTyre{0.0f, -20, "Very low tyre temp!\n-20% grip"};

const TyreVerdict& tyreVerdict(float needle) {
    for (const TyreVerdict& v : kTyreVerdicts)
        if (needle < v.below)
            return v;
    return kColdTyre;
}

// Low grip spins the rear wheel below a speed that rises as the grip falls.
bool spinsAt(int grip, float speed) {
    if (grip >= 60)
        return false;
    if (grip >= 40)
        return speed < 20.0f;
    if (grip >= 20)
        return speed < 60.0f;
    return speed < 120.0f;
}

} // namespace

// ---- every frame -------------------------------------------------------------------------------

void BikeControl::tyreNeedleAndEngineText() {
    rengasneedle->transform().setLocalEulerAngles({0.0f, 0.0f, rengasluku});
    motorprosentt = dura / motorprosentt2 * 100.0f;
    if (dura >= kUnbreakable) {
        motorprosent->text = "\u221e";
        return;
    }
    if (motorprosentt != shownMotorPercent_) {
        shownMotorPercent_ = motorprosentt;
        shownMotorText_ = formatNumber(motorprosentt, "#") + "%";
    }
    motorprosent->text = shownMotorText_;
}

// ---- every fixed step --------------------------------------------------------------------------

void BikeControl::backfireCoolDown() {
    if (paukkui != 1)
        return;
    paukkuitimer += 1.0f;
    if (paukkuitimer > kBackfireCoolSteps) {
        paukkui = 0;
        paukkuitimer = 0.0f;
    }
}

void BikeControl::heldAtStartLine() {
    currentGear = 1;
    if (motorRPM > kOverRev && dura < kUnbreakable) {
        dura -= kWearPerStep;
        warninglight->sprite = lighton;
    } else {
        warninglight->sprite = lightoff;
    }
}

void BikeControl::engineFailure() {
    if (created == 0) {
        created = 1; // before the calls out: the engine blows once, whatever they do
        bikespawn->requireComponentNamed(bike::kSpawnerClass).call(bike::kExplode);
        crashRider();
    }
    currentwheelie->text = "Motor failure ";
}

void BikeControl::launchAndWheelspin() {
    if (racing == 1)
        launchVerdicts();
    wheelspinRule();
}

void BikeControl::launchVerdicts() {
    racing = 3;
    const TyreVerdict& tyre = tyreVerdict(rengasluku);
    grip = addClamped(grip, tyre.gripChange);
    bool perfect = startrpm > kPerfectLaunchRPM;
    if (perfect) {
        motorRPM = startrpm;
        wheeliearvo = std::max(1, addClamped(wheeliearvo, -10));
    }
    verdictPopup("coinprefabplace2", tyre.message);
    verdictPopup("coinprefabplace3", perfect ? "Perfect RPM!\n-10% wheelie" : "Low RPM!");
}

void BikeControl::wheelspinRule() {
    if (spinsAt(grip, speed))
        suttaa = 1; // only set here: the wheels clear it
}

void BikeControl::tyreHeating() {
    if (brake) {
        if (rengasluku > kHottestTyre) {
            rengasluku += motorRPM * -0.0005f;
            burnoutSmoke();
        }
    } else if (accelBack == -1.0f && rengasluku < 0.0f) {
        rengasluku += 0.5f;
    }
}

// The rear wheel's particle object exists once the wheel has touched the ground on a model with a
// particle template; before that the tyre heats without smoke.
void BikeControl::burnoutSmoke() {
    Object* rear = Particle[1].peek();
    if (!rear)
        return;
    if (AudioSource* sound = rear->getComponent<AudioSource>()) {
        if (!bikeSetting.hitGround.empty())
            sound->setClip(bikeSetting.hitGround.front().brakeSound);
        sound->setVolume(1.0f);
        playIfQuiet(*sound);
    }
    if (ParticleSystem* smoke = rear->getComponent<ParticleSystem>())
        smoke->emission = true;
}

// ---- operations --------------------------------------------------------------------------------

void BikeControl::backfire() {
    if (!(motorRPM > kBackfireRPM) || paukkui != 0 || camshaftmaara != kBackfireCamshaft)
        return;
    paukkui = 1;
    Object& flame = tuli->transform().child(0).object();
    flame.setActive(true);
    ParticleSystem& ps = flame.requireComponent<ParticleSystem>();
    if (!ps.isPlaying())
        ps.play();
    soundBoard().soitapaukku();
}

// ---- contacts ----------------------------------------------------------------------------------

void BikeControl::crashSoundAndObstacles(const Collision& collision) {
    if (AudioSource* sound = bikeSounds.lowCrash.peek())
        sound->play();
    if (!collision.collider || collision.tag() != "este")
        return;
    ready = 0;
    crashRider();
}

void BikeControl::finishLine(Collider& trigger) {
    if (ready != 1 || finished_ || !trigger.object().compareTag("maali"))
        return;
    finished_ = true;
    world().require(bike::kGameLogic).requireComponentNamed(bike::kGameLogicClass).call(bike::kFinish);
    soundBoard().soitaennatys();
}

void BikeControl::verdictPopup(const char* place, const std::string& message) {
    World& w = world();
    Transform& canvas = w.require("Canvas").transform();
    Object& shown = w.instantiate(coinprefab, canvas.position(), canvas.rotation());
    shown.transform().setParent(&canvas, false);
    shown.transform().setLocalPosition(w.require(place).transform().localPosition());
    shown.transform().child(0).object().requireComponent<Text>().text = message;
    shown.requireComponentNamed(bike::kPopupClass).setField(bike::kPopupTime, -kVerdictExtraLife);
}

} // namespace ks
