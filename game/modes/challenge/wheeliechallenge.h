#pragma once
// The wheelie challenge: the player rides from a starting point to one random point after another,
// 60 s for each, paid 200 coins a point, with a record of points reached. A missed point only resets
// the challenge to its starting point.
#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

class wheeliechallenge : public Component {
public:
    KS_COMPONENT(wheeliechallenge)

    static constexpr float kTimePerPoint = 60.0f;
    static constexpr int kPay = 200;
    static constexpr int kPointCount = 5;

    int isgoal = 0;
    int iscounting = 0;
    float mytime = kTimePerPoint;
    Handle<Object> timerobject;
    Handle<Object> mopo;
    int challengerecord = 0;
    Vec3 startposition{0.0f};
    Vec3 randompoint1{0.0f};
    /// The pointer shown during the challenge.
    Handle<Object> arrow;
    int vanhapoint = 0;
    int uuspoint = 0;
    int coins = 0;
    /// The points drawn from after the first one; set in the scene.
    std::array<Handle<Object>, kPointCount> points;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;

    /// The bike reached the target.
    void hitnow();
    /// Ends the attempt and puts the target back on the starting point.
    void crash();
    /// Empties the clock text 1 s later.
    void cleartext();

private:
    void begin();
    void pay();
    void nextPoint();
    void keepRecord();
    void showClock();
    void setClock(const std::string& text);
    Routine clearLater();
};

} // namespace ks
