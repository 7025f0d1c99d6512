#pragma once
// The time-attack track alone: "mapwood" with its recorder, a bike "mopo" moved by hand, "Canvas",
// the "lap record" text, a sound board that counts record cheers and a plain ghost template.
#include <string>

#include "engine/core/memory_preferences.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/modes/timeattack/checkpoints.h"
#include "game/modes/timeattack/timeattack.h"

namespace ks::test {

/// Counts the record cheers.
class CheerCounter : public Component {
public:
    KS_COMPONENT(CheerCounter)
    int cheers = 0;
    void soitaennatys() { ++cheers; }
};

inline void CheerCounter::describe(Describe<CheerCounter>& d) {
    d.name("sound1").method("soitaennatys", &CheerCounter::soitaennatys);
}

struct Track {
    World world;
    timeattack* clock = nullptr;
    CheerCounter* sound = nullptr;

    /// `saved` is written to the save before the track starts (the ghost of an earlier run).
    template <class Saved> explicit Track(Saved saved, float sceneRecord = 666.0f) {
        world.setPrefs(std::make_unique<MemoryPreferences>());
        saved(world.prefs());
        world.registerTemplate("ghost", [](World& w) -> Object& { return w.create("ghost"); });
        world.registerScene(0, "track", [this, sceneRecord](World& w) {
            w.create("Canvas");
            w.create("lap record").addComponent<Text>();
            sound = &w.create("sound1").addComponent<CheerCounter>();
            w.create("mopo");
            Object& map = w.create("mapwood");
            clock = &map.addComponent<timeattack>();
            clock->record = sceneRecord;
            clock->ghostt = w.instantiate("ghost");
        });
        world.loadSceneNow(0);
    }
    Track() : Track([](PreferenceStore&) {}) {}

    Object& bike() { return world.require("mopo"); }
    Object& ghost() { return world.require("ghost"); }
    std::string lapText() { return world.require("lap record").requireComponent<Text>().text; }
    /// Whole fixed steps of 0.02 s, one frame each.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
    /// A lap: the bike rides along x at `speed` metres a second for `seconds`, through `gates`
    /// checkpoint gates, and ends at the goal gate.
    void lap(float seconds, int gates = 2, float speed = 10.0f) {
        int n = static_cast<int>(seconds / World::kFixedStep + 0.5f);
        for (int i = 0; i < n; ++i) {
            if (gates > 0 && i == n / 2)
                for (int g = 0; g < gates; ++g)
                    clock->checkpointnow();
            Transform& t = bike().transform();
            t.setPosition(t.position() + Vec3(speed * World::kFixedStep, 0, 0));
            world.frame(World::kFixedStep);
        }
        clock->startrace();
    }
};

/// Writes an n-sample ghost of map `maa` lying along x, one metre apart.
inline void writeGhost(PreferenceStore& p, int maa, int n, float z = 0.0f) {
    using keys::Ghost;
    for (int i = 0; i < n; ++i) {
        p.setFloat(keys::ghost(maa, Ghost::PositionX, i), static_cast<float>(i));
        p.setFloat(keys::ghost(maa, Ghost::PositionY, i), 1.0f);
        p.setFloat(keys::ghost(maa, Ghost::PositionZ, i), z);
        p.setFloat(keys::ghost(maa, Ghost::RotationX, i), 0.0f);
        p.setFloat(keys::ghost(maa, Ghost::RotationY, i), 0.0f);
        p.setFloat(keys::ghost(maa, Ghost::RotationZ, i), 0.0f);
        p.setFloat(keys::ghost(maa, Ghost::RotationW, i), 1.0f);
    }
}

} // namespace ks::test
