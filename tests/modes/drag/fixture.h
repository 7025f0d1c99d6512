#pragma once
// The ride scene on a league race day: a fresh in-memory save holding what the league leaves for the
// ride (series, slots, weather, distance, day, rider names) and a garage bike's statistics.
#include <string>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/bike/drive/BikeControl.h"
#include "game/common/keys.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/drag/gamelogic.h"
#include "game/modes/drag/restart.h"
#include "tests/support/headless_game.h"

namespace ks::test {

/// What the league leaves in the save when a race day starts.
struct League {
    int series = 2;
    int slots[4] = {19, 20, 21, 30};
    int saais = 0;
    int pituusis = 0;
    int day = 2;
};

struct RaceDay : HeadlessGame {
    explicit RaceDay(League league = {}, bool firstRaceEver = true) {
        PreferenceStore& p = world.prefs();
        p.setInt("arvospeed", 120);
        p.setInt("arvoacc", 60);
        p.setInt("arvogrip", 50);
        p.setInt("arvodura", 100);
        p.setInt("playerisin", league.series);
        p.setInt("run", 0);
        for (int k = 0; k < 4; ++k)
            p.setInt(keys::enemyList(k), league.slots[k]);
        p.setInt("saais", league.saais);
        p.setInt("pituusis", league.pituusis);
        p.setInt("day", league.day);
        for (int id = 1; id <= 30; ++id)
            p.setString(keys::rider(keys::Rider::Name, id), "rider" + std::to_string(id));
        p.setString("myname", "Me");
        p.setFloat("reaction", 1.0f);
        for (const char* key : {"besttime8", "besttime4", "besttime1"})
            p.setFloat(key, 666.0f);
        if (!firstRaceEver)
            for (const char* key : {"eka", "ekavastuss", "ekavastuss2", "ekavastuss3", "ekavastuss4",
                                    "ekavastuss4a", "ekavastuss4b"})
                p.setInt(key, 1);
        world.random().seed(1);
        world.loadSceneNow(content::kRideScene);
        world.frame(0.0f);
    }

    gamelogic& referee() { return world.require("gamelogic").requireComponent<gamelogic>(); }
    enemy& opponent() { return world.require("enemy").requireComponent<enemy>(); }
    enemyspawn& table() { return world.require("enemyspawn").requireComponent<enemyspawn>(); }
    BikeControl& bike() { return world.require("mopo").requireComponent<BikeControl>(); }
    /// One fixed step (and its frame).
    void step() { world.frame(World::kFixedStep); }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            step();
    }
    void run(float seconds) { world.advance(seconds); }
    std::string text(const char* name) { return world.require(name).requireComponent<Text>().text; }
    /// A tap on a button of the scene: its bindings run as the UI runs them.
    void click(const char* button) {
        runCalls(world, world.require(button).requireComponent<Button>().onClick);
    }
    Vec3 localPosition(const char* name) { return world.require(name).transform().localPosition(); }
    /// Starts a heat and lets the bike be found.
    void startHeat() {
        referee().starttii();
        run(1.2f);
    }
};

} // namespace ks::test
