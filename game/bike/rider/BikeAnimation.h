#pragma once
// The rider "Player" on the bike: every failure of a ride ends in its crash entry, which makes the
// rider fall, throws the wheels off, stops the bike and brings up the end menu. Also the back key.
#include "engine/core/component.h"

namespace ks {

class AudioSource;
class BikeControl;
class Rigidbody;

class BikeAnimation : public Component {
public:
    KS_COMPONENT(BikeAnimation)

    /// Fixed steps after the fall until the end menu comes in (it comes on the step after).
    static constexpr float kMenuDelaySteps = 200.0f;

    /// The bike's root object and the rider transform that rides on its body; set on the model.
    Handle<Object> myBike;
    Handle<Object> player;
    Handle<AudioSource> crashSound;
    /// Taken from `myBike` when the rider is created.
    Handle<Rigidbody> bikeRigidbody;
    Handle<BikeControl> BikeScript;
    /// While 0 the rider follows the bike's body every frame and the crash pulse runs.
    float timer = 0.0f;
    /// 1 once the fall has run.
    int time = 0;
    /// Bonus coins the double-coins video adds.
    int rewardcoins = 0;
    /// 1 while the end-menu count runs.
    int kaatui = 0;
    /// The end of the run: 0 crash, 1 and 3 level won, 2 restart; see the fall.
    int isgoal = 0;
    /// Fixed steps counted since the fall.
    float mytimer = 0.0f;
    /// The coin total after a reward.
    int coins = 0;

    void awake() override;
    void fixedUpdate() override;
    void update() override;

    /// The crash entry every failure of the ride calls.
    void kaatuunytt();
    /// The fall itself; runs once per rider.
    void katumieskaatuu();

private:
    void crashNoise();
    void swapForRagdoll();
    void throwWheels();
    void silenceTurbo();
    void stopBike();
    void silenceEngine();
    void endOfRun();
    void countToMenu();
    void backKey();
    void followBody();
    void crashPulse();
    void showMenu();
};

} // namespace ks
