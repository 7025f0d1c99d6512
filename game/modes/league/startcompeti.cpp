#include "game/modes/league/startcompeti.h"

#include "engine/core/world.h"
#include "game/common/ranges.h"
#include "game/modes/league/names.h"

namespace ks {

using namespace league::names;

void startcompeti::describe(Describe<startcompeti>& d) {
    d.name("startcompeti").method("pressnow", &startcompeti::pressnow);
}

void startcompeti::pressnow() {
    World& w = world();
    auto shown = w.require(kRenderPlace).requireComponentNamed(kShowroomClass).getField(kShownBike);
    w.prefs().setInt("mopo", shown && std::holds_alternative<int>(*shown) ? std::get<int>(*shown) : 0);
    // A ladder race is not a league heat: the ride must not take it for one.
    w.prefs().setInt("playerisin", 0);
    w.require(kBikespawn).requireComponentNamed(kBikespawnClass).call(kShowLoading);
    w.loadScene(kRideScene);
}

} // namespace ks
