/*
 * Shortens the timer once at the start, by what the mode number costs, then takes a second off on
 * each repeating call. The call that reaches zero sends the player the crash message, and later
 * calls return at once.
 */
#include "game/modes/challenge/timechallengetimer.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/modes/names.h"

namespace ks {

void timechallengetimer::describe(Describe<timechallengetimer>& d) {
    d.name("timechallengetimer")
        .field("timer", &timechallengetimer::timer)
        .method("clock", &timechallengetimer::clock);
}

int timechallengetimer::lengthFor(int maa) {
    int length = 20;
    // The two cuts add up: 430 gives 16, 431 gives 20 - 4 - 2 = 14.
    if (maa >= 416)
        length -= 4;
    if (maa >= 431)
        length -= 2;
    return length;
}

void timechallengetimer::start() {
    using namespace modes::names;
    timetext = world().require(kClock);
    invokeRepeating("clock", 1.0f, 1.0f);
    // The scene's value loses what the mode number takes off the full 20 s.
    timer -= 20 - lengthFor(world().prefs().getInt("maa"));
}

void timechallengetimer::clock() {
    if (timer <= 0)
        return;
    timer -= 1;
    timetext->requireComponent<Text>().text = std::to_string(timer) + " S.";
    if (timer == 0)
        world().require(modes::names::kPlayer).sendMessage(modes::names::kCrashEntry);
}

} // namespace ks
