#pragma once
// The drive scene with the objects the bike's scoring and start-line rules call out to, each a
// stand-in that records its calls: the spawner's pop-ups and explosion, the sound board, the drag
// heat's finish, and "Canvas" with the verdict anchors and a pop-up template.
#include <string>
#include <vector>

#include "drive_fixture.h"
#include "engine/physics/box_collider.h"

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
        .method("createexplosion", &SpawnCalls::createexplosion);
}

/// The sound board: how often each effect was asked for.
struct SoundCalls : Component {
    KS_COMPONENT(SoundCalls)
    int scratch = 0;
    int record = 0;
    int bang = 0;
    void soitalicence2() { ++scratch; }
    void soitaennatys() { ++record; }
    void soitapaukku() { ++bang; }
};
inline void SoundCalls::describe(Describe<SoundCalls>& d) {
    d.name("sound1")
        .method("soitalicence2", &SoundCalls::soitalicence2)
        .method("soitaennatys", &SoundCalls::soitaennatys)
        .method("soitapaukku", &SoundCalls::soitapaukku);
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
    SoundCalls* sounds = nullptr;
    FinishCalls* referee = nullptr;
    CrashProbe* rider = nullptr;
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
        sounds = &named("sound1").addComponent<SoundCalls>();
        referee = &named("gamelogic").addComponent<FinishCalls>();
        rider = &player->requireComponent<CrashProbe>();
        canvas = &named("Canvas", {400, 300, 0});
        named("coinprefabplace2", kTyreAnchor);
        named("coinprefabplace3", kRpmAnchor);
        flame = &child(world.require("tuli"), "flame", {0, 0, 0});
        flame->addComponent<ParticleSystem>().stop();
        flame->setActive(false);
    }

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
