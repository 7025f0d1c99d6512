#pragma once
// A small ride scene for the crash, pop-up and pause tests: a hand-driven bike "mopo" with its rider
// "Player" on the body, the sound board, the engine sounds, the spawner with the real templates,
// "Canvas" with the pop-up anchor and the real ride menu.
#include <memory>
#include <string>

#include "content/bike/effects/effects.h"
#include "content/bike/rider/rider_templates.h"
#include "content/menus/ride_menu.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/silent_device.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/bike/rider/BikeAnimation.h"
#include "game/bike/sound/sound1.h"
#include "game/bike/sound/turbosound.h"
#include "game/ride/bikespawn.h"

namespace ks::test {

inline ClipPtr namedClip(const std::string& name) {
    return synth::beep(name, {.hz = 660.0f, .seconds = 0.5f, .amplitude = 0.5f});
}

struct RideOptions {
    /// A bike with a turbo: "sound4" with its whistle.
    bool turbo = true;
    int isgoal = 0;
};

/// Where "gamemenu" waits while the ride runs.
inline constexpr Vec3 kMenuHidden = content::kRideMenuHidden;

struct RideScene {
    explicit RideScene(RideOptions options = {}) {
        world.random().seed(5);
        world.addSystem(std::make_unique<AudioSystem>(makeSilentDevice()));
        input = &world.addSystem(std::make_unique<Input>());
        world.addSystem(std::make_unique<PhysicsWorld>());
        content::registerEffects(world);
        content::registerRiderTemplates(world);
        // The turbo sound keeps itself only on a bike with a turbo fitted (slot 7 above stock).
        world.prefs().setInt("0parts7", 3);
        world.build([&] {
            addCanvas();
            addSounds(options.turbo);
            addBike(options.isgoal);
            Object& spawner = world.create("bikespawn");
            spawn = &spawner.addComponent<bikespawn>();
            spawn->coinprefab = "coinprefab";
            spawn->explosion = "explosion";
            spawn->playerrigid = content::kRiderRagdoll;
            content::buildRideMenu(world);
        });
        restartText().text = "unchanged";
    }

    void addCanvas() {
        Object& canvas = world.create("Canvas");
        canvas.transform().setPosition({640, 360, 0});
        Object& anchor = world.create("coinprefabplace2", &canvas.transform());
        anchor.transform().setLocalPosition({0, 120, 0});
    }

    AudioSource& source(const char* name, ClipPtr clip) {
        auto& s = world.create(name).addComponent<AudioSource>();
        s.setClip(std::move(clip));
        return s;
    }

    void addSounds(bool turbo) {
        board = &source("sound1", nullptr);
        auto& b = board->object().addComponent<sound1>();
        for (ClipPtr sound1::*clip : {&sound1::record, &sound1::record2, &sound1::record3, &sound1::record4})
            b.*clip = namedClip("record");
        low = &source("Low", namedClip("low"));
        high = &source("High", namedClip("high"));
        if (turbo) {
            whistle = &source("sound4", namedClip("whistle"));
            whistle->setLoop(true);
            world.create("boostmittari");
            world.create("boostneedle");
            turbo_ = &whistle->object().addComponent<turbosound>();
        }
    }

    void addBike(int isgoal) {
        Object& mopo = world.create("mopo");
        body = &mopo.addComponent<Rigidbody>();
        body->mass = 200.0f;
        body->useGravity = false;
        bike = &mopo.addComponent<BikeControl>();
        // Driven by hand: the test sets the fields the rider and the menu read.
        bike->setEnabled(false);
        bike->ready = 1;
        world.create("model", &mopo.transform());
        Object& mainBody = world.create("MainBody", &mopo.transform());
        bike->bikeSetting.MainBody = mainBody;
        for (const char* wheel : {"WheelFront", "WheelBack"})
            world.create(wheel, &mopo.transform());
        Object& player = world.create("Player", &mainBody.transform());
        player.transform().setLocalPosition({0, 0.8f, 0});
        crashSound = &player.addComponent<AudioSource>();
        crashSound->setClip(namedClip("crash"));
        rider = &player.addComponent<BikeAnimation>();
        rider->myBike = mopo;
        rider->player = player;
        rider->crashSound = *crashSound;
        rider->isgoal = isgoal;
    }

    /// Frames of exactly one fixed step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
    void frame() { world.frame(World::kFixedStep); }
    /// Frames until the scene takes input: its objects started and the bike's deferred set-up ran.
    void settle() {
        int frames = 0;
        do
            frame();
        while (!world.acceptsInput() && ++frames < 600);
    }

    void pressEscape() {
        input->keyDown(Key::Escape);
        frame();
        input->keyUp(Key::Escape);
    }
    /// A tap on a button of the scene: its bindings run as the UI runs them.
    void click(const char* button) {
        runCalls(world, world.require(button).requireComponent<Button>().onClick);
    }

    Object& menu() const { return world.require("gamemenu"); }
    Vec3 menuPosition() const { return menu().transform().localPosition(); }
    Text& restartText() const { return world.require("menurestarttext").requireComponent<Text>(); }
    int coins() { return world.prefs().getInt("coins"); }
    /// The clip names the sound board sounds now.
    bool boardPlays(const std::string& clip) const {
        for (const Voice& v : board->voices())
            if (v.clip && v.clip->name() == clip)
                return true;
        return false;
    }

    World world;
    Input* input = nullptr;
    AudioSource* board = nullptr;
    AudioSource* low = nullptr;
    AudioSource* high = nullptr;
    AudioSource* whistle = nullptr;
    turbosound* turbo_ = nullptr;
    Rigidbody* body = nullptr;
    BikeControl* bike = nullptr;
    AudioSource* crashSound = nullptr;
    BikeAnimation* rider = nullptr;
    bikespawn* spawn = nullptr;
};

} // namespace ks::test
