/*
 * Maps press and release to the stored bindings whose `when` matches, in the order they were
 * added.
 */
#include "engine/ui/event_trigger.h"

namespace ks {

void EventTrigger::describe(Describe<EventTrigger>& d) {
    d.name("EventTrigger");
}

EventTrigger& EventTrigger::add(When when, UiCall call) {
    triggers.push_back({when, std::move(call)});
    return *this;
}

void EventTrigger::press(const PointerEvent&) {
    fire(When::PointerDown);
}

void EventTrigger::release(const PointerEvent&, bool click) {
    fire(When::PointerUp);
    // Click bindings run after the up bindings, and a release that is no click still fires
    // PointerUp.
    if (click)
        fire(When::PointerClick);
}

void EventTrigger::fire(When when) {
    for (const Entry& e : triggers)
        if (e.when == when)
            runCall(world(), e.call);
}

} // namespace ks
