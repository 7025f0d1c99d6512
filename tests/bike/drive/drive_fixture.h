#pragma once
// A minimal ride for the drive model: the named ride objects BikeControl finds, a straight street
// along world +x, and a bike "mopo" with a body, two wheel models on axles, its sounds and flame, and
// an empty "Player" seated on the body.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"

namespace ks::test {

/// What the saved game holds for the ride.
struct SavedBike {
    int bike = 0;
    int speed = 150;
    int acc = 50;
    int wheelie = 40;
    int grip = 60;
    int dura = 80;
    int nitroVariant = 1;
    float nitroAmount = 1.0f;
    int suspension = 2;
    int manual = 0;
};

struct DriveScene {
    static constexpr float kMass = 400.0f;
    /// The models' wheels: a wheel of the 1000 kg default has so much spin inertia that the road
    /// hardly turns it, and the engine speed that follows the rear wheel would never rise.
    static constexpr float kWheelWeight = 20.0f;
    static constexpr float kStartHeight = 0.644f; // resting on its springs

    World world;
    PhysicsWorld* physics = nullptr;
    Object* bikeObject = nullptr;
    Object* liveParts = nullptr;
    BikeControl* bike = nullptr;
    Rigidbody* body = nullptr;
    Text* message = nullptr;
    Text* failText = nullptr;
    Object* nitroButton = nullptr;
    Object* plusGear = nullptr;
    Object* player = nullptr;
    /// Runs after every frame that steps() and ride() make.
    std::function<void()> afterFrame;

    /// `withPhysics` false leaves the wheels in the air and the body still: single steps driven by hand.
    explicit DriveScene(const SavedBike& saved = {}, bool withPhysics = true,
                        const std::string& wheelParticles = "") {
        world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice()));
        if (withPhysics)
            physics = &world.addSystem(std::make_unique<PhysicsWorld>());
        save(saved);
        world.registerTemplate("dust", [](World& w) -> Object& {
            Object& o = w.create("dust");
            o.addComponent<ParticleSystem>().emission = false;
            return o;
        });
        world.build([&] {
            rideObjects();
            street();
            makeBike(wheelParticles);
        });
    }

    void save(const SavedBike& s) {
        PreferenceStore& p = world.prefs();
        p.setInt("mopo", s.bike);
        p.setInt("arvospeed", s.speed);
        p.setInt("arvoacc", s.acc);
        p.setInt("arvowheelie", s.wheelie);
        p.setInt("arvogrip", s.grip);
        p.setInt("arvodura", s.dura);
        p.setInt(std::to_string(s.bike) + "parts10", s.nitroVariant);
        p.setFloat(std::to_string(s.bike) + "nitroamount", s.nitroAmount);
        p.setInt("mopo" + std::to_string(s.bike) + "suspension", s.suspension);
        p.setInt("ismanual", s.manual);
    }

    Object& named(const std::string& name, Vec3 at = {0, 0, 0}) {
        Object& o = world.create(name);
        o.transform().setLocalPosition(at);
        return o;
    }

    void rideObjects() {
        named("rengasneedle");
        named("warninglight").addComponent<Image>();
        failText = &named("failtext").addComponent<Text>();
        message = &named("current wheelie").addComponent<Text>();
        named("bikespawn");
        nitroButton = &named("nitrobutton", {5, 5, 0});
        named("brakepoint", {100, 20, 0});
        named("Brake");
        named("brakepoint2", {300, 40, 0});
        plusGear = &named("plusgear", {7, 7, 0});
        named("LowCrashSound").addComponent<AudioSource>().setVolume(0.0f);
        named("tuli");
    }

    void street() {
        Object& g = named("street", {0, -0.5f, 0});
        g.setTag("street");
        g.addComponent<BoxCollider>().size = {4000, 1, 20};
    }

    Object& child(Object& parent, const std::string& name, Vec3 local) {
        Object& o = world.create(name, &parent.transform());
        o.transform().setLocalPosition(local);
        return o;
    }

    AudioSource* sound(Object& parent, const std::string& name, bool withClip) {
        auto& s = child(parent, name, {0, 0, 0}).addComponent<AudioSource>();
        if (withClip)
            s.setClip(synth::beep(name, {.seconds = 0.05f}));
        return &s;
    }

    void makeBike(const std::string& wheelParticles) {
        Object& b = named("mopo", {0, kStartHeight, 0});
        bikeObject = &b;
        b.transform().setEulerAngles({0, 90, 0});
        b.addComponent<BoxCollider>().size = {0.4f, 0.3f, 1.2f};
        body = &b.addComponent<Rigidbody>();
        body->mass = kMass;
        body->constraints = FreezeRotationX | FreezeRotationY | FreezePositionZ;
        liveParts = &child(b, "liveparts", {0, 0, 0}); // child 0, as on the models
        bike = &b.addComponent<BikeControl>();
        BikeControl& c = *bike;
        c.bikeSetting.MainBody = child(b, "body", {0, 0.2f, 0});
        c.bikeWheels.setting.Weight = kWheelWeight;
        c.bikeSetting.hitGround = {
            // A skid long enough not to end between two looks at it.
            HitGround{
                "street", true, synth::beep("skid", {.seconds = 3.0f}), synth::beep("roll"), {1, 0, 0, 1}}};
        c.bikeWheels.wheels.AxleFront = child(b, "forkFront", {0, -0.3f, 0.7f});
        c.bikeWheels.wheels.AxleBack = child(b, "swingBack", {0, -0.3f, -0.7f});
        c.bikeWheels.wheels.wheelFront = child(*c.bikeWheels.wheels.AxleFront, "wheelFront", {0, 0, 0});
        c.bikeWheels.wheels.wheelBack = child(*c.bikeWheels.wheels.AxleBack, "wheelBack", {0, 0, 0});
        c.bikeWheels.wheels.wheelFront->addComponent<SphereCollider>().radius = 0.3f;
        c.bikeWheels.wheels.wheelBack->addComponent<SphereCollider>().radius = 0.3f;
        c.bikeSounds.IdleEngine = sound(*liveParts, "idle", false);
        c.bikeSounds.LowEngine = sound(*liveParts, "low", false);
        c.bikeSounds.HighEngine = sound(*liveParts, "high", false);
        c.bikeSounds.lowCrash = sound(*liveParts, "crash", true);
        c.bikeSounds.nitro = sound(*liveParts, "nitro", true);
        c.bikeSounds.switchGear = sound(*liveParts, "gear", true);
        c.bikeParticles.shiftParticle2 = child(b, "flame", {0, 0, -1}).addComponent<ParticleSystem>();
        c.bikeParticles.brakeParticlePrefab = wheelParticles;
        player = &child(*c.bikeSetting.MainBody, "Player", {0, 0.8f, 0}); // as on the models
    }

    /// Frames of 1/50 s: one fixed step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) {
            world.frame(World::kFixedStep);
            if (afterFrame)
                afterFrame();
        }
    }
    /// Seconds of game time in frames of 1/50 s.
    void ride(float seconds) { steps(static_cast<int>(seconds / World::kFixedStep + 0.5f)); }
    /// Lets the bike settle on its springs with the brake held until it is live, then releases it
    /// from the start line. (Its first steps are in the air, and any bounce above speed 1 would get
    /// the coasting push.)
    void release() {
        bike->accelBack = -1.0f;
        ride(1.1f);
        bike->accelBack = 0.0f;
        bike->alko = 1;
    }
    /// Forward force in newtons that the last fixed step left for the next physics step.
    float forwardForce() { return body->takeCommands().linear.x * kMass / World::kFixedStep; }
    float downForce() { return -body->takeCommands().linear.y * kMass / World::kFixedStep; }
    WheelCollider& front() { return *bike->wheels[0].collider; }
    WheelCollider& rear() { return *bike->wheels[1].collider; }
};

} // namespace ks::test
