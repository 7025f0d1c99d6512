#pragma once
// The garage scene with its league: a fresh save past the first garage visit, the league component,
// and the texts and rows of its window.
#include <string>

#include "engine/ui/image.h"
#include "game/common/keys.h"
#include "game/modes/league/draggamelogic.h"
#include "tests/garage/garage_fixture.h"

namespace ks::test {

struct LeagueGarage : GarageScene {
    explicit LeagueGarage(const std::function<void(PreferenceStore&)>& before = {})
        : GarageScene([&](PreferenceStore& p) {
              p.setInt("varit", 1);
              p.setInt("newplayergarages", 1);
              p.setString("myname", "Me");
              p.setString("enemyname30", "Me");
              if (before)
                  before(p);
          }) {}

    draggamelogic& league() { return world.require("gamelogic").requireComponent<draggamelogic>(); }
    /// Standings row of `place` 1-30: its place, name and points texts.
    Transform& row(int place) { return league().contentlevels->transform().child(place - 1); }
    std::string rowText(int place, int child) {
        return row(place).child(child).object().requireComponent<Text>().text;
    }
    /// Fixed steps without frames in between, as the fill counts them.
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            league().fixedUpdate();
    }
    int points(int id) { return key(keys::rider(keys::Rider::Points, id)); }
};

} // namespace ks::test
