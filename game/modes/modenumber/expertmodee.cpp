/*
 * Decides at the start of the scene whether the on-screen gear button stays, and stores the toggle
 * when it is pressed. click() leaves `paalla` and the button alone, so a new setting takes effect
 * when start() next reads the preference.
 */
#include "game/modes/modenumber/expertmodee.h"

#include "engine/core/world.h"
#include "engine/ui/toggle.h"
#include "game/common/ranges.h"
#include "game/modes/names.h"

namespace ks {

namespace {

/// The bikes that never get the gear-shift button.
bool withoutGearButton(int bike) {
    return bike == 0 || bike == 23 || bike == 25;
}

} // namespace

void expertmodee::describe(Describe<expertmodee>& d) {
    d.name("expertmodee")
        .field("paalla", &expertmodee::paalla)
        .field("ready", &expertmodee::ready)
        .method("click", &expertmodee::click);
}

void expertmodee::start() {
    PreferenceStore& prefs = world().prefs();
    paalla = prefs.getInt("expertmode");
    if (paalla == 1) {
        world().require(modes::names::kExpertToggle).requireComponent<Toggle>().isOn = true;
        if (!withoutGearButton(prefs.getInt("mopo")))
            return;
    }
    // Reached with the mode off, or with it on for bike 0, 23 or 25; the return above is the one
    // path that keeps the button.
    world().destroy(world().require(modes::names::kGearButton));
}

void expertmodee::click() {
    if (ready != 1)
        return;
    bool on = world().require(modes::names::kExpertToggle).requireComponent<Toggle>().isOn;
    world().prefs().setInt("expertmode", on ? 1 : 0);
    world().loadScene(kGarageScene);
}

} // namespace ks
