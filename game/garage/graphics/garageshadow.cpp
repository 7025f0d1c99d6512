#include "game/garage/graphics/garageshadow.h"

#include "engine/core/world.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"

namespace ks {

void garageshadow::describe(Describe<garageshadow>& d) {
    d.name("garageshadow").inherit<GraphicsButton>();
}

// High gives the second light soft shadows too, so a switch to Low and back brings them back.
void garageshadow::applyLevel(bool high) {
    World& w = world();
    if (high)
        showReflections(w, true);
    garage::setText(w, garage::kGraphicsText, levelText(high));
    setLightShadows(w, garage::kMainLight, high);
    setLightShadows(w, garage::kSecondLight, high);
    if (!high)
        showReflections(w, false);
}

} // namespace ks
