/*
 * Takes a snapshot of a world as JSON in one walk: the world's objects, each object's components,
 * and the fields that each component's class info lists, with values converted by toJson. Nothing
 * is kept between calls, and Run::finish calls it while the world is still up.
 */
#include "app/dump.h"

#include "engine/core/world.h"

namespace ks::app {

namespace {

Json dumpComponent(const Component& c) {
    const ClassInfo& info = c.classInfo();
    Json fields = Json::object();
    for (const FieldInfo& f : info.fields)
        fields[f.name] = toJson(f.get(c));
    return {{"class", info.name}, {"enabled", c.enabled()}, {"fields", std::move(fields)}};
}

Json dumpObject(const Object& o) {
    Json components = Json::array();
    for (auto& c : o.components())
        components.push_back(dumpComponent(*c));
    // A transform without a parent gives null here, which differs from a parent whose name is
    // empty.
    Transform* parent = o.transform().parent();
    return {{"name", o.name()},
            {"tag", o.tag()},
            {"active", o.activeSelf()},
            {"activeInHierarchy", o.activeInHierarchy()},
            {"position", toJson(o.transform().position())},
            {"parent", parent ? Json(parent->object().name()) : Json(nullptr)},
            {"components", std::move(components)}};
}

} // namespace

Json dumpWorld(World& world) {
    Json objects = Json::array();
    for (Object* o : world.objects())
        if (!o->doomed())
            objects.push_back(dumpObject(*o));
    Json save = Json::object();
    for (auto& [key, value] : world.prefs().entries())
        save[key] = toJson(value);
    return {{"frame", world.frameCount()},
            {"time", world.time()},
            {"scene", world.sceneIndex()},
            {"objects", std::move(objects)},
            {"save", std::move(save)}};
}

std::string dumpText(const Json& document) {
    // With nlohmann's default strict handler, dump throws on invalid UTF-8; replace writes U+FFFD
    // for the bad bytes instead.
    return document.dump(2, ' ', false, Json::error_handler_t::replace);
}

} // namespace ks::app
