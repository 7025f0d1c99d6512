#pragma once
// The clocks' small world: "timeattacktext", "coins", "mopo", "Main Camera" with the pointer, a rider
// "Player" that counts its falls and a spawner that counts its coin pop-ups.
#include <string>

#include "engine/core/memory_preferences.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "tests/support/fall_counter.h"

namespace ks::test {

/// Counts the coin pop-ups and the amount they were asked to show.
class PopupCounter : public Component {
public:
    KS_COMPONENT(PopupCounter)
    int coins = 0;
    int popups = 0;
    int shown = 0;
    void spawncoins() {
        ++popups;
        shown = coins;
    }
};

inline void PopupCounter::describe(Describe<PopupCounter>& d) {
    d.name("bikespawn").field("coins", &PopupCounter::coins).method("spawncoins", &PopupCounter::spawncoins);
}

struct ClockWorld {
    World world;
    FallCounter* rider = nullptr;
    PopupCounter* spawner = nullptr;

    /// `build` adds the component under test to the scene; `save` fills the save first.
    template <class Build, class Save> ClockWorld(Build build, Save save) {
        world.setPrefs(std::make_unique<MemoryPreferences>());
        save(world.prefs());
        world.random().seed(1);
        world.registerScene(0, "clocks", [this, build](World& w) {
            w.create("timeattacktext").addComponent<Text>();
            w.create("coins").addComponent<Text>();
            w.create("mopo");
            Object& camera = w.create("Main Camera");
            w.create("challengearrow", &camera.transform()).setActive(false);
            rider = &w.create("Player").addComponent<FallCounter>();
            spawner = &w.create("bikespawn").addComponent<PopupCounter>();
            build(w);
        });
        world.loadSceneNow(0);
    }
    template <class Build> explicit ClockWorld(Build build) : ClockWorld(build, [](PreferenceStore&) {}) {}

    std::string clock() { return world.require("timeattacktext").requireComponent<Text>().text; }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            world.frame(World::kFixedStep);
    }
};

} // namespace ks::test
