/*
 * Keeps the visible upgrade page in step with the bike the render camera holds: each update
 * compares that bike with the last one shown and touches the child objects only when the number
 * has changed.
 */
#include "game/garage/upgrades/upgradepages.h"

#include "engine/core/world.h"
#include "game/garage/names.h"
#include "game/garage/showroom/rendercamera.h"

namespace ks {

namespace {

constexpr std::string_view kPagePrefix = "upgrades";

} // namespace

void upgradepages::describe(Describe<upgradepages>& d) {
    d.name("upgradepages").field("shown", &upgradepages::shown);
}

void upgradepages::update() {
    int bike = world().require(garage::kRenderPlace).requireComponent<rendercamera>().mopo;
    if (bike == shown)
        return;
    shown = bike;
    // Bike 1 gives "upgrades1"; whole names are compared below, so "upgrades17" stays hidden then.
    std::string page = std::string(kPagePrefix) + std::to_string(bike);
    for (Transform* child : transform().children())
        if (child->object().name().starts_with(kPagePrefix))
            child->object().setActive(child->object().name() == page);
}

} // namespace ks
