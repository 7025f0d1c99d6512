#include "game/bike/rider/BikeAnimation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/audio/audio_source.h"
#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/names.h"
#include "game/bike/sound/sound1.h"
#include "game/bike/sound/turbosound.h"
#include "game/common/saved_values.h"

namespace ks {

namespace {

constexpr float kWheelPush = 10.0f;
constexpr float kStopDrag = 10.0f;
constexpr float kPulsePerSpeed = 100.0f;

// What the end of a run does by `isgoal`; any other value ends like a crash, after the count.
struct RunEnd {
    int isgoal;
    const char* label;
    int coinsPerMaa;
    int fixedCoins;
};

constexpr RunEnd kRunEnds[] = {
    {1, "Next\nlevel", 20, 0},
    {2, "Restart", 0, 20000},
    {3, "Next\nlevel", 25, 0},
};

const RunEnd* runEndFor(int isgoal) {
    for (const RunEnd& end : kRunEnds)
        if (end.isgoal == isgoal)
            return &end;
    return nullptr;
}

void setVolume(World& world, std::string_view object, float volume) {
    world.require(object).requireComponent<AudioSource>().setVolume(volume);
}

} // namespace

void BikeAnimation::describe(Describe<BikeAnimation>& d) {
    d.name("BikeAnimation")
        .field("timer", &BikeAnimation::timer)
        .field("time", &BikeAnimation::time)
        .field("rewardcoins", &BikeAnimation::rewardcoins)
        .field("kaatui", &BikeAnimation::kaatui)
        .field("isgoal", &BikeAnimation::isgoal)
        .field("mytimer", &BikeAnimation::mytimer)
        .field("coins", &BikeAnimation::coins)
        .method("kaatuunytt", &BikeAnimation::kaatuunytt)
        .method("katumieskaatuu", &BikeAnimation::katumieskaatuu);
}

// Taken at once, so the crash entry works as soon as the bike exists.
void BikeAnimation::awake() {
    if (Object* bike = myBike.peek()) {
        bikeRigidbody = bike->getComponent<Rigidbody>();
        BikeScript = bike->getComponent<BikeControl>();
    }
}

void BikeAnimation::fixedUpdate() {
    countToMenu();
}

void BikeAnimation::update() {
    backKey();
    if (timer != 0.0f)
        return;
    if (time == 0)
        followBody(); // a fallen rider stays where the swap put him
    crashPulse();
}

void BikeAnimation::kaatuunytt() {
    crashNoise();
    BikeScript->crash = true;
    katumieskaatuu();
}

void BikeAnimation::katumieskaatuu() {
    if (time != 0)
        return;
    time = 1;
    swapForRagdoll();
    throwWheels();
    silenceTurbo();
    world().require("gamemenu").transform().child(0).object().setActive(false);
    stopBike();
    silenceEngine();
    if (isgoal == 0)
        setVolume(world(), "sound1", 0.0f);
    endOfRun();
    kaatui = 1;
}

// Only a rider still on the bike makes a sound and comes off it.
void BikeAnimation::crashNoise() {
    Transform& rider = player->transform();
    if (!rider.parent())
        return;
    if (isgoal != 0)
        world().require("sound1").requireComponent<sound1>().soitaennatys();
    else if (AudioSource* sound = crashSound.peek())
        sound->play();
    rider.setParent(nullptr, true);
}

void BikeAnimation::swapForRagdoll() {
    world().require(bike::kSpawner).requireComponentNamed(bike::kSpawnerClass).call(bike::kRagdoll);
}

void BikeAnimation::throwWheels() {
    Object& front = world().require("WheelFront");
    Object& back = world().require("WheelBack");
    front.transform().setParent(nullptr, true);
    back.transform().setParent(nullptr, true);
    Rigidbody& frontBody = front.addComponent<Rigidbody>();
    Rigidbody& backBody = back.addComponent<Rigidbody>();
    // They come off moving with the bike and weigh what their wheel colliders weighed: a light part that
    // stopped dead would be run over and pressed into the road by the bike's body.
    Vec3 carried = bikeRigidbody ? bikeRigidbody->velocity() : Vec3(0);
    for (Rigidbody* wheel : {&frontBody, &backBody}) {
        wheel->setVelocity(carried);
        if (BikeControl* bike = BikeScript.peek())
            wheel->mass = bike->bikeWheels.setting.Weight;
    }
    Vec3 push = transform().right() * kWheelPush;
    backBody.addForce(push);
    frontBody.addForce(push);
}

// A bike without a turbo has no "sound4".
void BikeAnimation::silenceTurbo() {
    guarded([&] {
        Object& sound4 = world().require("sound4");
        sound4.requireComponent<AudioSource>().setVolume(0.0f);
        sound4.requireComponent<turbosound>().ready = 0;
    });
}

void BikeAnimation::stopBike() {
    Object& mopo = world().require("mopo");
    mopo.requireComponent<BikeControl>().ready = 0;
    Rigidbody& body = mopo.requireComponent<Rigidbody>();
    body.drag = kStopDrag;
    body.angularDrag = kStopDrag;
}

void BikeAnimation::silenceEngine() {
    setVolume(world(), "Low", 0.0f);
    setVolume(world(), "High", 0.0f);
}

void BikeAnimation::endOfRun() {
    const RunEnd* end = runEndFor(isgoal);
    if (!end)
        return;
    showMenu();
    world().require("menurestarttext").requireComponent<Text>().text = end->label;
    PreferenceStore& prefs = world().prefs();
    // "maa" comes from the saved game and may hold anything; the product fits 64 bits, the sum is clamped.
    long long reward = static_cast<long long>(prefs.getInt("maa")) * end->coinsPerMaa + end->fixedCoins;
    coins = addToSaved(prefs, "coins", reward);
}

void BikeAnimation::countToMenu() {
    if (kaatui != 1)
        return;
    mytimer += 1.0f;
    if (mytimer > kMenuDelaySteps) {
        showMenu();
        kaatui = 0;
    }
}

// The back key pauses the ride exactly as the pause button does, in every state.
void BikeAnimation::backKey() {
    Input* input = world().system<Input>();
    if (input && input->getKeyDown(Key::Escape))
        world().require(bike::kGameMenu).requireComponentNamed(bike::kGameMenuClass).call(bike::kPauseRide);
}

void BikeAnimation::followBody() {
    player->transform().setParent(&BikeScript->bikeSetting.MainBody->transform(), true);
}

// The frame after a crash entry the bike gets one upright kick, turned to the rider's heading.
void BikeAnimation::crashPulse() {
    BikeControl& bike = *BikeScript;
    if (!bike.crash)
        return;
    bikeRigidbody->addForce(kUp * (bike.speed * kPulsePerSpeed));
    bikeRigidbody->moveRotation(quatFromEuler({0.0f, transform().eulerAngles().y, 0.0f}));
    bike.crash = false;
}

void BikeAnimation::showMenu() {
    world().require("gamemenu").transform().setLocalPosition({0, 0, 0});
}

} // namespace ks
