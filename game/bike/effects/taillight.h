#pragma once
// The breakable tail light: when it first strikes the ground it falls off as a loose part, pays 200
// coins once and removes itself 101 fixed steps later.
#include "engine/core/component.h"

namespace ks {

class Collider2D;

class taillight : public Component {
public:
    KS_COMPONENT(taillight)

    /// The sound board object "sound3".
    Handle<Object> sound1;
    /// 1 once the light has broken off.
    int laskee = 0;
    /// Fixed steps since it broke off.
    float mytime = 0.0f;
    /// The coin total after the payment.
    int coins = 0;
    /// How many tail lights have broken off in all rides, this one included.
    int howmany = 0;
    /// The track number, read when the light starts.
    int maa = 0;

    /// Coins paid for a broken light.
    static constexpr int kPayout = 200;
    /// The loose light goes once its count passes this.
    static constexpr float kLooseLife = 100.0f;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter2D(Collider2D& other) override;

private:
    void playSound();
    void breakLoose();
    void dropUnderGround();
    void payCoins();
    void showPopup();
    void countLight();
};

} // namespace ks
