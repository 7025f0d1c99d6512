/*
 * Shows one randomly drawn child of its object, hides the other variants and counts a clock down
 * in physics steps. Once less than a second is left it sends the player the crash message and
 * destroys its own object, course included.
 */
#include "game/modes/challenge/dailyevent.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/number_format.h"
#include "game/modes/names.h"

namespace ks {

void dailyevent::describe(Describe<dailyevent>& d) {
    d.name("dailyevent").field("mytime", &dailyevent::mytime).field("random", &dailyevent::random);
}

void dailyevent::start() {
    timetext = world().require(modes::names::kClock);
    random = world().random().range(0, kVariants);
    showVariant();
}

void dailyevent::fixedUpdate() {
    if (over_)
        return;
    mytime -= World::kFixedStep;
    timetext->requireComponent<Text>().text = formatNumber(mytime, "#.#") + " S. time left";
    if (mytime < 1.0f) {
        // Set before the message, so a further step cannot send it again.
        over_ = true;
        world().require(modes::names::kPlayer).sendMessage(modes::names::kCrashEntry);
        world().destroy(object());
    }
}

void dailyevent::showVariant() {
    int children = transform().childCount();
    if (children < kVariants)
        log::warn("the daily event has {} course variants, not {}", children, kVariants);
    for (int i = 0; i < children && i < kVariants; ++i)
        transform().child(i).object().setActive(false);
    // A scene with too few children may show none: with 2 children, a draw of 3 matches nothing.
    if (random < children)
        transform().child(random).object().setActive(true);
}

} // namespace ks
