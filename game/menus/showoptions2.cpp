#include "game/menus/showoptions2.h"

#include <algorithm>

#include "engine/core/guarded.h"
#include "game/menus/ride_pause.h"

namespace ks {

namespace {

constexpr Vec3 kParkedFar{9990, 150, 0};

} // namespace

void showoptions2::describe(Describe<showoptions2>& d) {
    d.name("showoptions2")
        .field("shownumber", &showoptions2::shownumber)
        .field("ratio", &showoptions2::ratio)
        .templateName("playerhelper1a", &showoptions2::playerhelper1a,
                      true) // only the league window needs it
        .method("showopti", &showoptions2::showopti)
        .method("hideoptions", &showoptions2::hideoptions);
}

// A window some scenes keep off screen; scenes without it are fine.
void showoptions2::start() {
    guarded([&] { world().require("restoremenuopen").transform().setLocalPosition(kParkedFar); });
}

// The cases of each action by number; the garage's cases join these tables with their menus.
std::span<const showoptions2::Case> showoptions2::openCases() {
    static constexpr Case cases[] = {
        {11, &showoptions2::pauseRide},
    };
    return cases;
}

std::span<const showoptions2::Case> showoptions2::closeCases() {
    static constexpr Case cases[] = {
        {11, &showoptions2::resumeRide},
    };
    return cases;
}

void showoptions2::showopti() {
    dispatch(openCases());
}

void showoptions2::hideoptions() {
    dispatch(closeCases());
}

void showoptions2::dispatch(std::span<const Case> cases) {
    auto found =
        std::find_if(cases.begin(), cases.end(), [&](const Case& c) { return c.number == shownumber; });
    if (found != cases.end())
        (this->*found->run)();
}

void showoptions2::pauseRide() {
    ks::pauseRide(world());
}

void showoptions2::resumeRide() {
    ks::resumeRide(world());
}

} // namespace ks
