#pragma once
// The real ride scene in free ride ("playerisin" 0, "maa" 999) with a garage bike's statistics: the
// free-ride switch has placed the endless road "endless" by the end of the constructor.
#include "content/content.h"
#include "tests/support/headless_game.h"

namespace ks::test {

struct FreeRide : HeadlessGame {
    explicit FreeRide(int maa = 999) {
        PreferenceStore& p = world.prefs();
        p.setInt("arvospeed", 100);
        p.setInt("arvoacc", 60);
        p.setInt("playerisin", 0);
        p.setInt("maa", maa);
        world.loadSceneNow(content::kRideScene);
        for (int i = 0; i < 3; ++i)
            world.frame(1.0f / 60.0f);
    }
    /// Every live object called `name`.
    std::vector<Object*> all(std::string_view name) const {
        std::vector<Object*> out;
        for (Object* o : world.objects())
            if (o->name() == name && !o->doomed())
                out.push_back(o);
        return out;
    }
};

} // namespace ks::test
