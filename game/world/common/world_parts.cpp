/*
 * Small helpers for scene objects whose children and fields may not match what the code expects.
 * The wheel, variant and field helpers check first, then skip the work and report through
 * warnOnce, whose key keeps a helper that runs every step from flooding the log.
 */
#include "game/world/common/world_parts.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/world/names.h"

namespace ks::world {

void warnOnce(World& world, const std::string& key, std::string_view message) {
    if (world.firstTime(key))
        log::warn("{}", message);
}

void turnWheels(Transform& model, std::initializer_list<int> wheels, Vec3 degrees) {
    // Every wheel turns alike: the turn is worked out once.
    Quat turn = quatFromEuler(degrees);
    for (int i : wheels) {
        if (i >= model.childCount()) {
            warnOnce(model.object().world(), "wheels:" + model.object().name(),
                     "'" + model.object().name() + "' has no wheel child " + std::to_string(i));
            // Only this wheel is skipped; the ones after it in the list still turn.
            continue;
        }
        model.child(i).rotate(turn);
    }
}

void showVariant(Transform& holder, int count, int chosen, bool othersOff) {
    // A choice outside 0 to count - 1 is refused too: with a count of 3, choosing 3 changes
    // nothing.
    if (holder.childCount() < count || chosen < 0 || chosen >= count) {
        warnOnce(holder.object().world(), "variants:" + holder.object().name(),
                 "'" + holder.object().name() + "' has " + std::to_string(holder.childCount()) +
                     " variant children where " + std::to_string(count) + " are needed");
        return;
    }
    if (othersOff)
        for (int i = 0; i < count; ++i)
            holder.child(i).object().setActive(false);
    holder.child(chosen).object().setActive(true);
}

std::optional<float> readField(Object& object, std::string_view className, std::string_view field) {
    Component* c = object.componentNamed(className);
    // A missing component, a missing field and a value that does not convert to float all end as
    // an empty f.
    std::optional<Value> v = c ? c->getField(field) : std::nullopt;
    std::optional<Value> f = v ? convertValue(*v, Kind::Float) : std::nullopt;
    if (!f) {
        // The key holds only the field's name, so a second object or class lacking the same field
        // adds no warning.
        warnOnce(object.world(), "field:" + std::string(field),
                 "'" + object.name() + "' has no " + std::string(className) + "." + std::string(field));
        return std::nullopt;
    }
    return std::get<float>(*f);
}

void riderFalls(World& world) {
    // After the fall "Player" is the loose ragdoll, which has no crash entry: the fall acts once.
    world.require(names::kRider).sendMessage(names::kFall);
}

} // namespace ks::world
