#include "game/garage/graphics/garageshadow.h"

#include "game/garage/garage_calls.h"
#include "game/garage/graphics/graphics_level.h"
#include "game/garage/names.h"

namespace ks {

namespace {

constexpr const char* kHigh = "Graphics: High";
constexpr const char* kLow = "Graphics: Low";

} // namespace

void garageshadow::describe(Describe<garageshadow>& d) {
    d.name("garageshadow")
        .field("shadowison", &garageshadow::shadowison)
        .method("findparts", &garageshadow::findparts)
        .method("change", &garageshadow::change);
}

void garageshadow::start() {
    defaultGraphicsLevel(world());
    call("findparts");
}

void garageshadow::findparts() {
    startRoutine(apply());
}

void garageshadow::change() {
    shadowison = switchedGraphicsLevel(shadowison);
    garage::setText(world(), garage::kGraphicsText, shadowison == 1 ? kHigh : kLow);
    world().prefs().setInt("shadow2", shadowison);
    call("findparts");
}

// High gives the second light soft shadows too, so a switch to Low and back restores them.
Routine garageshadow::apply() {
    co_await wait(kApplyDelay);
    World& w = world();
    shadowison = w.prefs().getInt("shadow2");
    bool high = shadowison == 1;
    if (high)
        showReflections(w, true);
    garage::setText(w, garage::kGraphicsText, high ? kHigh : kLow);
    setLightShadows(w, garage::kMainLight, high);
    setLightShadows(w, garage::kSecondLight, high);
    if (!high)
        showReflections(w, false);
}

} // namespace ks
