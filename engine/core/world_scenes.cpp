// Templates and scenes by name: instantiating, loading and unloading.
#include "engine/core/world.h"

#include <algorithm>

namespace ks {

void World::registerTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
}

bool World::hasTemplate(std::string_view name) const {
    return templates_.find(name) != templates_.end();
}

std::vector<std::string> World::templateNames() const {
    std::vector<std::string> names;
    for (const auto& entry : templates_)
        names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

Object& World::instantiate(std::string_view name) {
    auto it = templates_.find(name);
    if (it == templates_.end())
        throw MissingObject("no template called '" + std::string(name) + "'");
    // Closing the scope after the builder returns wakes the new components; inside another build
    // they wait for the outermost one. It closes on an exception too.
    BuildScope scope(*this);
    return it->second(*this);
}

Object& World::instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end())
        throw MissingObject("no template called '" + std::string(name) + "'");
    BuildScope scope(*this);
    Object& root = it->second(*this);
    // Parenting comes first because it keeps local values. Under an unrotated, unscaled parent at
    // x = 10, a wanted world x of 3 stays 3 this way; the other order would give 13. Both happen
    // before the scope closes, so an awake it triggers sees the final place.
    if (parent)
        root.transform().setParent(parent, false);
    root.transform().setPositionAndRotation(position, rotation);
    return root;
}

Object& World::instantiate(std::string_view name, Transform& parent) {
    auto it = templates_.find(name);
    if (it == templates_.end())
        throw MissingObject("no template called '" + std::string(name) + "'");
    BuildScope scope(*this);
    Object& root = it->second(*this);
    root.transform().setParent(&parent, false);
    return root;
}

void World::registerScene(int index, std::string name, SceneBuilder builder) {
    scenes_[index] = SceneEntry{std::move(name), std::move(builder)};
}

bool World::hasScene(int index) const {
    return scenes_.count(index) != 0;
}

int World::sceneIndexOf(std::string_view name) const {
    for (auto& [index, entry] : scenes_)
        if (entry.name == name)
            return index;
    return -1;
}

void World::loadScene(int index) {
    if (!hasScene(index)) {
        log::warn("no scene with build index {}", index);
        return;
    }
    // Only noted here, so the running hook keeps its objects; a later valid request replaces this
    // one.
    pendingScene_ = index;
}

// The index is checked first, so an unknown one leaves the current scene untouched. The time
// scale, scene clock, accumulator and one-time keys start afresh, while time_ runs on.
void World::loadSceneNow(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        log::warn("no scene with build index {}", index);
        return;
    }
    unloadAll();
    for (auto& s : systems_)
        s->sceneUnloaded(*this);
    timeScale_ = 1.0f;
    sceneTime_ = 0.0f;
    onceKeys_.clear();
    accumulator_ = 0.0f;
    sceneIndex_ = index;
    // After a std::exception the objects built so far stay, and the load goes on with them.
    try {
        BuildScope scope(*this);
        it->second.builder(*this);
    } catch (const std::exception& e) {
        log::error("building scene '{}' failed: {}", it->second.name, e.what());
    }
    // Components on active objects have woken by now, but their starts are still to come;
    // runPendingStarts clears this flag.
    sceneStarting_ = true;
    for (auto& s : systems_)
        s->sceneLoaded(*this);
    prefs_->commit();
}

void World::unloadAll() {
    for (auto& o : objects_)
        markDoomed(*o);
    freeDoomed();
    // Cleared after the frees, because an onDestroy hook may have scheduled more. stopRoutines
    // leaves empty handles behind, hence the test before destroy.
    invokes_.clear();
    for (auto& r : routines_)
        if (r.coroutine)
            r.coroutine.destroy();
    routines_.clear();
    delayedDestroys_.clear();
}

} // namespace ks
