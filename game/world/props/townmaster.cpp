/*
 * Switches on the first child at start if the stored track number is 0 or less; otherwise the
 * children stay as they are.
 */
#include "game/world/props/townmaster.h"

#include <string>

#include "engine/core/world.h"
#include "game/world/common/world_parts.h"
#include "game/world/names.h"

namespace ks {

void townmaster::describe(Describe<townmaster>& d) {
    d.name("townmaster");
}

void townmaster::start() {
    if (world().prefs().getInt(std::string(world::names::kTrackKey)) > kTownTracks)
        return;
    // An empty object has no child 0 to switch on.
    if (transform().childCount() == 0) {
        world::warnOnce(world(), "townmaster:notown", "'" + name() + "' holds no town");
        return;
    }
    transform().child(0).object().setActive(true);
}

} // namespace ks
