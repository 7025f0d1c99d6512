#pragma once
// A ride as a player rides it: the real ride scene with the bike chosen in the save, the keyboard as
// the player's fingers and frames of 1/60 s, with checks run after every fixed step. A failed check
// names the bike, the seed, the step and the values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "content/data/bikes.h"
#include "content/ride/ride_course_features.h"
#include "engine/core/system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/ui/text.h"
#include "game/bike/camera/BikeCamera.h"
#include "game/bike/drive/BikeControl.h"
#include "tests/support/course_hazards.h"
#include "tests/support/headless_game.h"

namespace ks::test {

#ifndef KS_PLAY_SEEDS_DEFAULT
#define KS_PLAY_SEEDS_DEFAULT 3
#endif

/// The seeds each ride is ridden with: three, one in the sanitizer build; the environment variable
/// KS_PLAY_SEEDS (a count from 1 to 3) chooses otherwise.
inline std::vector<unsigned> playSeeds() {
    std::vector<unsigned> seeds{1, 2, 3};
    size_t count = KS_PLAY_SEEDS_DEFAULT;
    if (const char* n = std::getenv("KS_PLAY_SEEDS"))
        count = static_cast<size_t>(std::atoi(n));
    seeds.resize(std::clamp<size_t>(count, 1, seeds.size()));
    return seeds;
}

inline int bikeCount() {
    return static_cast<int>(content::bikeModels().size());
}

/// Height of the course's road surface under world x: the ramp's top face over its length, else 0.
inline float roadHeight(float x) {
    float a = glm::radians(content::kRampSlope);
    float along = (x - content::kRampAt) / std::cos(a);
    if (along > 0.0f && along < content::kRampLength)
        return (x - content::kRampAt) * std::tan(a);
    return 0.0f;
}

/// Calls the ride's checks after every fixed step, once the physics step and its contacts are done.
class StepChecks : public WorldSystem {
public:
    std::function<void()> each;
    int step = 0;
    void fixedStep(World&) override {
        ++step;
        if (each)
            each();
    }
};

/// Remembers when the bike's hull meets the ground.
struct HullContacts : Component {
    KS_COMPONENT(HullContacts)
    int touches = 0;
    std::string last;
    void onCollisionEnter(const Collision& c) override {
        if (c.gameObject().compareTag("street") || c.gameObject().compareTag("Grass")) {
            ++touches;
            last = c.gameObject().name();
        }
    }
};
inline void HullContacts::describe(Describe<HullContacts>& d) {
    d.name("HullContacts");
}

struct PlayRide : HeadlessGame {
    int bikeIndex;
    unsigned seed;
    StepChecks* checks = nullptr;
    std::vector<std::string> failures;

    /// A fresh save with garage statistics (`speed` the stored top speed, `grip` high enough for no
    /// wheelspin, a wheelie statistic that gives no lean assist) and bike `bike` chosen; the course's
    /// lava and obstacles lie on the road.
    PlayRide(int bike, unsigned seedValue, int speed = 100, int grip = 70, int wheelie = 20)
        : bikeIndex(bike), seed(seedValue) {
        PreferenceStore& p = world.prefs();
        p.setInt("mopo", bike);
        p.setInt("arvospeed", speed);
        p.setInt("arvoacc", 60);
        p.setInt("arvogrip", grip);
        p.setInt("arvowheelie", wheelie);
        p.setInt("arvodura", 100);
        p.setInt("coins", 1000);
        world.random().seed(seed);
        checks = &world.addSystem(std::make_unique<StepChecks>());
        world.loadSceneNow(content::kRideScene);
        addCourseHazards(world);
        world.frame(0.0f); // the starts build the bike
        watchHull();
    }

    // ---- what the player does ----
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(1.0f / 60.0f);
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    /// Frames until `done` holds or `limit` seconds pass; whether it came.
    bool until(const std::function<bool()>& done, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60.0f) && !done(); ++i)
            frames(1);
        return done();
    }
    Input& input() { return *world.system<Input>(); }
    void hold(Key k) { input().keyDown(k); }
    void let(Key k) { input().keyUp(k); }
    void tap(Key k) {
        hold(k);
        frames(1);
        let(k);
    }

    // ---- what the checks read ----
    Object& bikeObject() { return world.require("mopo"); }
    BikeControl& bike() { return bikeObject().requireComponent<BikeControl>(); }
    Rigidbody& body() { return bikeObject().requireComponent<Rigidbody>(); }
    WheelCollider& wheel(int i) { return *bike().wheels[static_cast<size_t>(i)].collider; }
    Vec3 wheelCentre(int i) {
        Vec3 p;
        Quat r;
        wheel(i).getWorldPose(p, r);
        return p;
    }
    bool bothGrounded() { return wheel(0).isGrounded() && wheel(1).isGrounded(); }
    bool neitherGrounded() { return !wheel(0).isGrounded() && !wheel(1).isGrounded(); }
    /// Speed along the course, m/s (negative rolling back).
    float forwardSpeed() { return body().velocity().x; }
    std::string gearText() {
        return world.require("Main Camera").requireComponent<BikeCamera>().BikeUI.GearText->text;
    }
    bool fallen() { return world.find("Player69") != nullptr; }
    bool menuShown() { return world.require("gamemenu").transform().localPosition().x == 0.0f; }
    int hullTouches() { return bikeObject().requireComponent<HullContacts>().touches; }
    void watchHull() {
        if (!bikeObject().getComponent<HullContacts>())
            bikeObject().addComponent<HullContacts>();
    }

    // ---- reporting ----
    std::string who() {
        std::ostringstream s;
        s << "bike " << bikeIndex << " (" << content::bikeModels()[static_cast<size_t>(bikeIndex)].resource
          << ") seed " << seed << " step " << checks->step;
        return s.str();
    }
    /// Records a failed check; a ride keeps its first few.
    void fail(const std::string& what) {
        if (failures.size() < 8)
            failures.push_back(who() + ": " + what);
    }
    void check(bool ok, const std::function<std::string()>& what) {
        if (!ok)
            fail(what());
    }
    /// Hands the ride's failures to the test.
    void report() {
        for (const std::string& f : failures)
            ADD_FAILURE() << f;
        failures.clear();
    }
};

inline std::string vec(Vec3 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return s.str();
}

inline bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace ks::test
