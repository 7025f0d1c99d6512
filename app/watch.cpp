#include "app/watch.h"

#include "app/json_value.h"
#include "engine/core/world.h"

namespace ks::app {

namespace {

// Null when the object, the component or the field is not there: a watch never stops a run.
Json watchedValue(const World& world, const WatchPath& path) {
    Object* object = world.find(path.object);
    if (!object)
        return nullptr;
    // Every object has a transform: its world position is watched as "OBJECT.Transform.position".
    if (path.component == "Transform")
        return path.field == "position" ? toJson(object->transform().position()) : nullptr;
    for (auto& c : object->components()) {
        const ClassInfo& info = c->classInfo();
        if (info.name != path.component)
            continue;
        if (const FieldInfo* f = info.field(path.field))
            return toJson(f->get(*c));
        return nullptr;
    }
    return nullptr;
}

} // namespace

std::optional<WatchPath> parseWatchPath(std::string_view text) {
    size_t last = text.rfind('.');
    if (last == std::string_view::npos || last == 0)
        return std::nullopt;
    size_t middle = text.rfind('.', last - 1);
    if (middle == std::string_view::npos)
        return std::nullopt;
    WatchPath p{std::string(text), std::string(text.substr(0, middle)),
                std::string(text.substr(middle + 1, last - middle - 1)), std::string(text.substr(last + 1))};
    if (p.object.empty() || p.component.empty() || p.field.empty())
        return std::nullopt;
    return p;
}

void WatchSystem::fixedStep(World& world) {
    Json line = Json::object();
    line["frame"] = world.frameCount();
    line["time"] = world.time();
    for (const WatchPath& p : paths_)
        line[p.text] = watchedValue(world, p);
    // Replace, not throw, on a string that is not UTF-8 (a damaged save can hold one).
    out_ << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
    out_.flush();
}

} // namespace ks::app
