#pragma once
// The AI rider of a league heat: one rigid body pushed along the strip after its reaction, up to a
// top speed from its rider's tables, the day and the difficulty, with nitro, wheelies and an
// engine failure at points of the strip. Outside a league heat it turns the ride into free ride.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/common/opponent_names.h"

namespace ks {

class Object;
class Rigidbody;
class enemyspawn;
class gamelogic;

class enemy : public Component, public OpponentNames {
public:
    KS_COMPONENT(enemy)

    /// `names`: in the garage, the drag ladder's 500 opponents.
    const std::vector<std::string>& opponentNames() const override { return names; }

    float reaction = 0.3f;
    float acceleration = 50.0f;
    float maxspeed = 60.0f;
    int liikkuu = 0;
    Handle<Rigidbody> mybody;
    float mytimer = 0.0f;
    float speed = 1.0f;
    Handle<Object> vanne;
    Handle<Object> vanne2;
    /// Per-rider tables, one entry per league rider id - 1; set in the scene.
    std::vector<float> reactions = std::vector<float>(29, 0.0f);
    std::vector<float> maxspeeds = std::vector<float>(29, 0.0f);
    std::vector<float> accelerations = std::vector<float>(29, 0.0f);
    std::vector<std::string> names = std::vector<std::string>(29);
    int keulintahaaste = 0;
    int onkorata = 1;
    int randomact = 0;
    int nitrois = 0;
    int nitroison = 0;
    int enemynumber = 1;
    int randomnitrometer = 0;
    int playerisin = 1;
    int day = 0;

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    /// Resets the rider for the next heat or a restarted one.
    void resettii();
    /// A new bike model, random act and nitro level.
    void vaihavastus();
    /// Top-speed adjustments of the difficulty ladder and the first race days.
    void makeeasy();
    void makeeasy2();
    void makemedium();
    void makehard();
    void makehard2();
    /// The green light.
    void startrace();
    /// Start the deferred heat-1 set-up (0.2 s) and free-ride release (1.5 s).
    void vastusvaihtoon();
    void vapaataajoa();

private:
    // Set-up.
    Routine heatOneSetUp();
    void tableValues();
    void firstOpponents();
    void freeRide();
    Routine freeRideRelease();
    // Race step.
    void nitro();
    void push();
    void spinWheels();
    void poses();
    void pose(float angle);
    void findWheels();
    // Helpers.
    float tableEntry(const std::vector<float>& table) const;
    enemyspawn& builder() const;
    gamelogic& referee() const;
    void nitroFlame(bool on);
};

} // namespace ks
