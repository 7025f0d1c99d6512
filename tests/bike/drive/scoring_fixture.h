#pragma once
// The drive scene with what the bike's scoring and start-line rules call out to: the real sound
// board "sound1" and the real rider on the body, with the objects the rider's fall reaches; stand-ins
// that record their calls for the other folders' spawner and drag heat referee; and "Canvas" with the
// verdict anchors and a pop-up template.
#include <map>
#include <string>
#include <vector>

#include "drive_fixture.h"
#include "engine/physics/box_collider.h"
#include "game/bike/rider/BikeAnimation.h"
#include "game/bike/sound/sound1.h"

namespace ks::test {

/// The spawner: what each pop-up was asked to show.
struct SpawnCalls : Component {
    KS_COMPONENT(SpawnCalls)
    struct Call {
        std::string method;
        float coins;
    };
    float coins = 0.0f;
    std::vector<Call> calls;
    void spawncoins() { calls.push_back({"spawncoins", coins}); }
    void spawnstuntcoins5() { calls.push_back({"spawnstuntcoins5", coins}); }
    void createexplosion() { calls.push_back({"createexplosion", 0.0f}); }
    void createrigid() { calls.push_back({"createrigid", 0.0f}); }
    int count(const std::string& method) const {
        int n = 0;
        for (const Call& c : calls)
            n += c.method == method;
        return n;
    }
};
inline void SpawnCalls::describe(Describe<SpawnCalls>& d) {
    d.name("bikespawn")
        .field("coins", &SpawnCalls::coins)
        .method("spawncoins", &SpawnCalls::spawncoins)
        .method("spawnstuntcoins5", &SpawnCalls::spawnstuntcoins5)
        .method("createexplosion", &SpawnCalls::createexplosion)
        .method("createrigid", &SpawnCalls::createrigid);
}

/// The drag heat's referee: counts the player's finishes.
struct FinishCalls : Component {
    KS_COMPONENT(FinishCalls)
    int finishes = 0;
    void itsemaaliin() { ++finishes; }
};
inline void FinishCalls::describe(Describe<FinishCalls>& d) {
    d.name("gamelogic").method("itsemaaliin", &FinishCalls::itsemaaliin);
}

/// The pop-up's life counter, which the verdicts lengthen.
struct PopupLife : Component {
    KS_COMPONENT(PopupLife)
    float mytime = 0.0f;
};
inline void PopupLife::describe(Describe<PopupLife>& d) {
    d.name("coinprefab").field("mytime", &PopupLife::mytime);
}

inline constexpr Vec3 kTyreAnchor{10, 20, 0};
inline constexpr Vec3 kRpmAnchor{30, 40, 0};

struct ScoringScene : DriveScene {
    SpawnCalls* spawn = nullptr;
    AudioSource* board = nullptr;
    FinishCalls* referee = nullptr;
    BikeAnimation* rider = nullptr;
    Object* canvas = nullptr;
    Object* flame = nullptr;

    explicit ScoringScene(const SavedBike& saved = {}, bool withPhysics = false,
                          const std::string& wheelParticles = "")
        : DriveScene(saved, withPhysics, wheelParticles) {
        world.registerTemplate("verdict", [](World& w) -> Object& {
            Object& o = w.create("verdict");
            o.addComponent<PopupLife>();
            w.create("label", &o.transform()).addComponent<Text>();
            return o;
        });
        bike->coinprefab = "verdict";
        spawn = &world.require("bikespawn").addComponent<SpawnCalls>();
        world.build([&] {
            soundBoard();
            seatRider();
        });
        afterFrame = [this] { noteBoard(); };
        referee = &named("gamelogic").addComponent<FinishCalls>();
        canvas = &named("Canvas", {400, 300, 0});
        named("coinprefabplace2", kTyreAnchor);
        named("coinprefabplace3", kRpmAnchor);
        flame = &child(world.require("tuli"), "flame", {0, 0, 0});
        flame->addComponent<ParticleSystem>().stop();
        flame->setActive(false);
    }

    /// The board with the clips the bike asks for. The scratch lasts less than a step: it has ended by the
    /// step after the next, so only a new request sounds it again.
    void soundBoard() {
        Object& o = named("sound1");
        board = &o.addComponent<AudioSource>();
        sound1& b = o.addComponent<sound1>();
        b.licenceplate2 = synth::beep("licence2", {.seconds = 0.01f});
        for (ClipPtr sound1::*fanfare :
             {&sound1::record, &sound1::record2, &sound1::record3, &sound1::record4})
            b.*fanfare = synth::beep("record", {.seconds = 10.0f});
        b.explosion = synth::beep("explosion", {.seconds = 10.0f});
    }

    /// The rider on the bike's body and what its fall reaches: the wheels it throws off, the engine
    /// sounds it mutes and the menu it brings up (the spawner's ragdoll is a stand-in's call).
    void seatRider() {
        for (const char* wheel : {"WheelFront", "WheelBack"})
            child(*bikeObject, wheel, {0, 0, 0});
        named("Low").addComponent<AudioSource>();
        named("High").addComponent<AudioSource>();
        child(named("gamemenu"), "menu", {0, 0, 0});
        AudioSource& fall = player->addComponent<AudioSource>();
        fall.setClip(synth::beep("fall"));
        rider = &player->addComponent<BikeAnimation>();
        rider->myBike = *bikeObject;
        rider->player = *player;
        rider->crashSound = fall;
    }

    /// Whether the rider's fall has run.
    bool fallen() const { return rider->time == 1; }

    /// How many times the board has started `clip`, as seen after every frame and now.
    int boardStarts(const std::string& clip) {
        noteBoard();
        int n = 0;
        for (const auto& [id, name] : boardVoices)
            n += name == clip;
        return n;
    }
    void noteBoard() {
        for (const Voice& v : board->voices())
            boardVoices.emplace(v.id, v.clip->name());
    }
    std::map<VoiceId, std::string> boardVoices;

    /// Sets the bike's speed in display units by its body's velocity (the body stays put without physics).
    void setSpeed(float displaySpeed) { body->setVelocity({displaySpeed / 4.7f, 0, 0}); }
    /// Fixed steps with the wheelie angle held at `angle` for each of them.
    void holdWheelie(float angle, int n) {
        for (int i = 0; i < n; ++i) {
            bike->Wheelie = angle;
            steps(1);
        }
    }
    /// A collider of its own tagged `tag`, for the contact hooks.
    Collider& tagged(const std::string& tag) {
        Object& o = named(tag + "zone", {50, 0, 0});
        o.setTag(tag);
        return o.addComponent<BoxCollider>();
    }
    int coinsSaved() { return world.prefs().getInt("coins"); }
};

} // namespace ks::test
