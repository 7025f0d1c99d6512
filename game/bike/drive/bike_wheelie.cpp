// The wheelie: its angle and the body's pitch every frame, the speed records, and every fixed step
// the tail scratch, the angle crash, the metres and their payout into the wallet; the assist that
// leans the bike back, and the lava that wants the front wheel up.
#include <string>

#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/drive/bike_math.h"
#include "game/bike/names.h"
#include "game/bike/rider/BikeAnimation.h"
#include "game/bike/sound/sound1.h"
#include "game/common/number_format.h"
#include "game/common/rounding.h"
#include "game/common/saved_values.h"

namespace ks {

namespace {

constexpr float kWheelieStart = 10.0f;
constexpr float kTailScratch = 80.0f;
constexpr float kWheelieCrash = 100.0f;
constexpr float kMetresPerStep = 0.005f; // per display unit of speed
constexpr float kCoinsPerWheelieMetre = 9.9f;
constexpr float kCoinsPerTailMetre = 10.0f;
/// A wheelie this long is taken for a fault, not a ride, and is never paid.
constexpr float kUnpaidWheelie = 500000.0f;
constexpr int kFirstDriftLevel = 301;
constexpr int kLastDriftLevel = 400;

bool isDriftLevel(int maa) {
    return maa >= kFirstDriftLevel && maa <= kLastDriftLevel;
}

// Gear 1 always leans back; gears 2 to 6 need a wheelie statistic above 50, 60 ... 90.
bool assistLeansInGear(int gear, int wheeliearvo) {
    if (gear == 1)
        return true;
    return gear >= 2 && gear <= 6 && wheeliearvo > 30 + 10 * gear;
}

} // namespace

// ---- every frame -------------------------------------------------------------------------------

void BikeControl::flipAndCap() {
    float roll = transform().eulerAngles().z;
    flipRotate = roll > 90.0f && roll < 270.0f ? 180.0f : 0.0f;
    Wheelie = clampf(Wheelie, 0.0f, bikeSetting.maxWheelie);
}

void BikeControl::wheelieGrowth() {
    float dt = world().deltaTime();
    float v = speed;
    float rate = bikeSetting.speedWheelie;
    float limit = bikeSetting.LimitForwardSpeed - 5.0f;
    bool automatic = ismanual == 0 && (isDriftLevel(maa) || v < limit);
    bool pulling = v < limit && motorRPM < wantedRPM - 200.0f;
    if (!shifting || suttaa != 0)
        Wheelie = moveTowards(Wheelie, 0.0f, rate * 2.0f * dt * 2.9f);
    else if (accelFwd != 0.0f && v > 20.0f && (automatic || pulling))
        Wheelie += rate * dt / (v / 50.0f) * 2.5f; // slower the faster the bike goes
    else
        Wheelie = moveTowards(Wheelie, 0.0f, rate * 2.0f * dt * (Wheelie > 70.0f ? 0.9f : 1.9f));
}

// The physical body only loses its roll; the visual body alone shows the wheelie.
void BikeControl::pitchBody() {
    float roll = transform().localEulerAngles().z;
    deltaRotation1 = quatFromEuler({-Wheelie, 0.0f, MotorRotation + flipRotate - roll});
    deltaRotation2 = quatFromEuler({0.0f, 0.0f, flipRotate - roll});
    myRigidbody->moveRotation(transform().rotation() * deltaRotation2);
    bikeSetting.MainBody->transform().setLocalRotation(deltaRotation1);
}

void BikeControl::speedRecords() {
    PreferenceStore& prefs = world().prefs();
    if (speed > static_cast<float>(fastestspeed) && Wheelie > kWheelieStart) {
        fastestspeed = roundHalfEven(speed);
        prefs.setInt("fastest", fastestspeed);
    }
    if (speed > static_cast<float>(maxspeed) + 1.0f) {
        maxspeed = roundHalfEven(speed);
        prefs.setInt("maxspeed", maxspeed);
    }
}

// ---- every fixed step --------------------------------------------------------------------------

void BikeControl::tailAndWheelieScore() {
    if (riderDown_)
        return forgetStunts(); // a fallen rider earns nothing more
    tailScratch();
    wheelieCrash();
    if (Wheelie > kWheelieStart)
        wheelieMetres();
    else
        wheelieEnd();
}

void BikeControl::tailScratch() {
    if (Wheelie > kTailScratch) {
        soundBoard().soitalicence2(); // the board starts it only when it is silent
        tailtoground = 1;
        mytimetail += speed * kMetresPerStep;
        currentwheelie->text = "Tail scratch " + formatNumber(mytimetail, "#") + " M.";
        return;
    }
    if (tailtoground != 1)
        return;
    tailtoground = 0;
    int won = roundHalfEven(mytimetail * kCoinsPerTailMetre);
    mytimetail = 0.0f; // paid before the pop-up, so a failing pop-up cannot pay twice
    payCoins(won);
    coinPopup("spawnstuntcoins5", static_cast<float>(won));
}

void BikeControl::forgetStunts() {
    mytime = 0.0f;
    mytimetail = 0.0f;
    tailtoground = 0;
    eturengasoliylhaal = 0;
}

void BikeControl::wheelieCrash() {
    if (Wheelie > kWheelieCrash && olipaussil == 0)
        crashRider();
}

void BikeControl::wheelieMetres() {
    eturengasoliylhaal = 1;
    mytime += speed * kMetresPerStep;
    if (tailtoground == 0 && speed > 10.0f)
        currentwheelie->text = "Wheelie  " + formatNumber(mytime, "#") + " M.";
}

void BikeControl::wheelieEnd() {
    if (currentwheelie->text.find("Wheelie") != std::string::npos)
        currentwheelie->text.clear();
    if (eturengasoliylhaal != 1 || !(mytime < kUnpaidWheelie))
        return;
    eturengasoliylhaal = 0;
    float metres = mytime;
    mytime = 0.0f; // settled before the pop-up, so a failing pop-up cannot pay twice
    payCoins(roundHalfEven(metres * kCoinsPerWheelieMetre));
    PreferenceStore& prefs = world().prefs();
    totalwheelies += metres * 0.001f;
    prefs.setFloat("totalwheelies", totalwheelies);
    bool record = metres > myrecord;
    if (record) {
        prefs.setFloat("myrecord", metres);
        myrecord = metres;
    }
    coinPopup("spawncoins", metres * kCoinsPerWheelieMetre); // the pop-up rounds it for display
    if (record)
        soundBoard().soitaennatys();
}

void BikeControl::wheelieAssist() {
    if (wheeliearvo <= 30 || suttaa != 0)
        return;
    if (Wheelie < kWheelieStart) {
        if (assistLeansInGear(currentGear, wheeliearvo))
            shift = true;
    } else if (Wheelie > kWheelieStart) {
        shift = true;
    }
}

// ---- contacts ----------------------------------------------------------------------------------

void BikeControl::lavaContact(Collider& trigger) {
    if (!trigger.object().compareTag("lava") || Wheelie != 0.0f)
        return;
    guarded([&] { crashRider(); });
    currentwheelie->text = "Wheelie to the end";
}

// ---- calls out ---------------------------------------------------------------------------------

// Once the rider is down "Player" is the ragdoll, which has no crash entry: nothing more happens. A
// failure inside the fall is the rider's and is logged; the bike's own step goes on.
void BikeControl::crashRider() {
    if (BikeAnimation* rider = world().require("Player").getComponent<BikeAnimation>())
        world().guardedHook(*rider, "kaatuunytt", [rider] { rider->kaatuunytt(); });
}

sound1& BikeControl::soundBoard() const {
    return world().require("sound1").requireComponent<sound1>();
}

void BikeControl::payCoins(int amount) {
    PreferenceStore& prefs = world().prefs();
    coins = addToSaved(prefs, "coins", amount); // others may have paid in since the last read
}

void BikeControl::coinPopup(const char* method, float amount) {
    Component& spawner = bikespawn->requireComponentNamed(bike::kSpawnerClass);
    spawner.setField(bike::kSpawnerCoins, amount);
    spawner.call(method);
}

} // namespace ks
