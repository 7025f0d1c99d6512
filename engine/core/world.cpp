#include "engine/core/world.h"

#include <algorithm>

namespace ks {

World::World() : prefs_(std::make_unique<MemoryPreferences>()) {}

World::~World() {
    shutdown();
}

// ---- objects ---------------------------------------------------------------------------------

Object& World::create(std::string name, Transform* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name), nextSequence_++);
    Object& ref = *obj;
    objects_.push_back(std::move(obj));
    indexAdd(byName_, ref.name(), ref);
    indexAdd(byTag_, ref.tag(), ref);
    if (parent)
        ref.transform().setParent(parent, false);
    return ref;
}

void World::destroy(Object& object, float delay) {
    if (delay > 0.0f) {
        delayedDestroys_.emplace_back(Handle<Object>(object), time_ + delay);
        return;
    }
    markDoomed(object);
}

void World::markDoomed(Object& o) {
    if (o.doomed_)
        return;
    o.doomed_ = true;
    anyDoomed_ = true;
    for (Transform* c : o.transform().children())
        markDoomed(c->object());
}

void World::destroy(Component& component) {
    if (component.destroyed_)
        return;
    component.destroyed_ = true;
    ++componentsVersion_;
    doomedComponents_.push_back(&component);
}

Object* World::find(std::string_view name) const {
    return indexFind(byName_, name);
}

Object& World::require(std::string_view name) const {
    if (Object* o = find(name))
        return *o;
    throw MissingObject("no active object called '" + std::string(name) + "'");
}

Object* World::findWithTag(std::string_view tag) const {
    return indexFind(byTag_, tag);
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end())
        return out;
    for (Object* o : it->second)
        if (o->activeInHierarchy())
            out.push_back(o);
    return out;
}

std::vector<Object*> World::objects() const {
    std::vector<Object*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_)
        out.push_back(o.get());
    return out;
}

const std::vector<World::TypedComponent>& World::componentsOfType(const std::type_info& type,
                                                                  void* (*cast)(Component*)) const {
    auto it = std::find_if(typeIndex_.begin(), typeIndex_.end(),
                           [&](const TypeIndex& t) { return t.type == &type; });
    if (it == typeIndex_.end())
        it = typeIndex_.insert(typeIndex_.end(), TypeIndex{&type, componentsVersion_ + 1, {}});
    if (it->version != componentsVersion_) {
        it->version = componentsVersion_;
        it->components.clear();
        for (Component* c : components_)
            if (c && !c->destroyed_)
                if (void* typed = cast(c))
                    it->components.push_back({c, typed});
    }
    return it->components;
}

std::vector<Component*> World::components() const {
    std::vector<Component*> out;
    for (Component* c : components_)
        if (c && !c->destroyed_)
            out.push_back(c);
    return out;
}

void World::indexAdd(Index& index, const std::string& key, Object& o) {
    auto& list = index[key];
    auto at = std::upper_bound(list.begin(), list.end(), &o, [](const Object* a, const Object* b) {
        return a->sequence() < b->sequence();
    });
    list.insert(at, &o);
}

void World::indexRemove(Index& index, const std::string& key, Object& o) {
    auto it = index.find(key);
    if (it == index.end())
        return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), &o), list.end());
    if (list.empty())
        index.erase(it);
}

Object* World::indexFind(const Index& index, std::string_view key) {
    auto it = index.find(key);
    if (it == index.end())
        return nullptr;
    Object* doomed = nullptr;
    for (Object* o : it->second) {
        if (!o->activeInHierarchy())
            continue;
        if (!o->doomed())
            return o;
        if (!doomed)
            doomed = o;
    }
    return doomed;
}

void World::reindexName(Object& o, const std::string& from, const std::string& to) {
    indexRemove(byName_, from, o);
    indexAdd(byName_, to, o);
}

void World::reindexTag(Object& o, const std::string& from, const std::string& to) {
    indexRemove(byTag_, from, o);
    indexAdd(byTag_, to, o);
}

// ---- components and their lifecycle ------------------------------------------------------------

void World::componentAdded(Component& c) {
    c.sequence_ = nextSequence_++;
    ++componentsVersion_;
    components_.push_back(&c);
    pendingStart_.push_back(&c);
    if (buildDepth_ > 0)
        pendingAwake_.push_back(&c);
    else if (c.object().activeInHierarchy())
        wake(c);
}

void World::wake(Component& c) {
    if (c.awoken_ || c.destroyed_)
        return;
    c.awoken_ = true;
    guardedHook(c, "awake", [&] { c.awake(); });
    updateLive(c);
}

void World::updateLive(Component& c) {
    bool live = c.awoken_ && !c.destroyed_ && c.enabled_ && c.object().activeInHierarchy();
    if (live == c.live_)
        return;
    c.live_ = live;
    if (live)
        guardedHook(c, "onEnable", [&] { c.onEnable(); });
    else
        guardedHook(c, "onDisable", [&] { c.onDisable(); });
}

void World::endBuild() {
    if (--buildDepth_ > 0)
        return;
    std::vector<Component*> pending;
    pending.swap(pendingAwake_);
    for (Component* c : pending)
        if (c->object().activeInHierarchy())
            wake(*c);
}

void World::activityChanged(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (o.activeInHierarchy() && !c.awoken_) {
            if (buildDepth_ == 0)
                wake(c);
        } else {
            updateLive(c);
        }
    }
}

void World::enabledChanged(Component& c) {
    updateLive(c);
}

void World::runPendingStarts() {
    if (pendingStart_.empty())
        return;
    std::vector<Component*> pending;
    pending.swap(pendingStart_);
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c->destroyed_)
            continue;
        if (!c->awoken_ || !c->enabled_ || !c->object().activeInHierarchy()) {
            pendingStart_.push_back(c);
            continue;
        }
        c->started_ = true;
        guardedHook(*c, "start", [&] { c->start(); });
    }
    if (sceneStarting_ && !anyStartPending())
        sceneStarting_ = false;
}

bool World::anyStartPending() const {
    return std::any_of(pendingStart_.begin(), pendingStart_.end(), [](const Component* c) {
        return !c->destroyed_ && c->awoken_ && c->enabled_ && c->object().activeInHierarchy();
    });
}

bool World::acceptsInput() const {
    if (sceneStarting_)
        return false;
    if (timeScale_ == 0.0f)
        return true;
    return std::none_of(routines_.begin(), routines_.end(),
                        [](const RoutineEntry& r) { return r.setUp && r.coroutine; });
}

template <class F> void World::eachLive(const char* hook, F&& f) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !c->object_->activeInHierarchy())
            continue;
        guardedHook(*c, hook, [&] { f(*c); });
    }
}

void World::hookFailed(Component& c, const char* hook, const char* what) {
    log::error("{}.{} on '{}' failed: {}", c.classInfo().name, hook, c.object().name(), what);
}

// ---- templates and scenes ----------------------------------------------------------------------

void World::registerTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
}

bool World::hasTemplate(std::string_view name) const {
    return templates_.find(name) != templates_.end();
}

Object& World::instantiate(std::string_view name) {
    auto it = templates_.find(name);
    if (it == templates_.end())
        throw MissingObject("no template called '" + std::string(name) + "'");
    BuildScope scope(*this);
    return it->second(*this);
}

Object& World::instantiate(std::string_view name, Vec3 position, Quat rotation, Transform* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end())
        throw MissingObject("no template called '" + std::string(name) + "'");
    BuildScope scope(*this);
    Object& root = it->second(*this);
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
    pendingScene_ = index;
}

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
    try {
        BuildScope scope(*this);
        it->second.builder(*this);
    } catch (const std::exception& e) {
        log::error("building scene '{}' failed: {}", it->second.name, e.what());
    }
    sceneStarting_ = true;
    for (auto& s : systems_)
        s->sceneLoaded(*this);
    prefs_->commit();
}

void World::unloadAll() {
    for (auto& o : objects_)
        markDoomed(*o);
    freeDoomed();
    invokes_.clear();
    for (auto& r : routines_)
        if (r.coroutine)
            r.coroutine.destroy();
    routines_.clear();
    delayedDestroys_.clear();
}

// ---- the frame loop ----------------------------------------------------------------------------

void World::frame(float realDelta) {
    ++frameCount_;
    unscaledDelta_ = realDelta;
    float scaled = std::min(realDelta, kMaxDelta) * timeScale_;
    for (auto& s : systems_)
        s->beginFrame(*this);

    accumulator_ += scaled;
    while (accumulator_ >= kFixedStep) {
        accumulator_ -= kFixedStep;
        inFixedStep_ = true;
        fixedTime_ += kFixedStep;
        runPendingStarts();
        eachLive("fixedUpdate", [](Component& c) { c.fixedUpdate(); });
        for (auto& s : systems_)
            s->fixedStep(*this);
        inFixedStep_ = false;
    }

    deltaTime_ = scaled;
    time_ += scaled;
    sceneTime_ += scaled;
    runPendingStarts();
    eachLive("update", [](Component& c) { c.update(); });
    runScheduler();
    eachLive("lateUpdate", [](Component& c) { c.lateUpdate(); });

    for (auto& s : systems_)
        s->render(*this);
    eachLive("onGui", [](Component& c) { c.onGui(); });
    for (auto& s : systems_)
        s->afterGui(*this);

    endFrame();
}

void World::advance(float seconds, float frameDelta) {
    for (float t = 0.0f; t < seconds - 1e-6f; t += frameDelta)
        frame(frameDelta);
}

void World::endFrame() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        auto& [target, due] = delayedDestroys_[i];
        if (!target.alive()) {
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else if (time_ >= due) {
            markDoomed(target.get());
            delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
    freeDoomed();
    if (pendingScene_ >= 0) {
        int index = pendingScene_;
        pendingScene_ = -1;
        loadSceneNow(index);
    }
    prefs_->commit();
}

void World::freeDoomed() {
    // onDestroy may destroy more; go round until nothing is left to free.
    while (anyDoomed_ || !doomedComponents_.empty()) {
        anyDoomed_ = false;
        std::vector<Component*> comps;
        comps.swap(doomedComponents_);
        std::vector<Object*> doomed;
        for (auto& o : objects_)
            if (o->doomed_)
                for (Transform* c : o->transform().children())
                    markDoomed(c->object());
        for (auto& o : objects_)
            if (o->doomed_)
                doomed.push_back(o.get());
        for (Object* o : doomed)
            for (auto& c : o->components_)
                if (!c->destroyed_) {
                    c->destroyed_ = true;
                    comps.push_back(c.get());
                }
        ++componentsVersion_;
        for (Component* c : comps) {
            if (c->live_) {
                c->live_ = false;
                guardedHook(*c, "onDisable", [&] { c->onDisable(); });
            }
            if (c->awoken_)
                guardedHook(*c, "onDestroy", [&] { c->onDestroy(); });
            stopRoutines(*c);
        }
        auto gone = [](Component* c) { return c == nullptr || c->destroyed_; };
        std::erase_if(components_, gone);
        std::erase_if(pendingStart_, gone);
        std::erase_if(pendingAwake_, gone);
        for (Object* o : doomed)
            for (auto& s : systems_)
                s->objectDestroyed(*this, *o);
        // Free lone components (their objects stay).
        for (Component* c : comps) {
            Object& o = c->object();
            if (o.doomed_)
                continue;
            auto& list = o.components_;
            list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }),
                       list.end());
        }
        for (Object* o : doomed) {
            indexRemove(byName_, o->name(), *o);
            indexRemove(byTag_, o->tag(), *o);
            // Children are freed in this same pass; unhook them so no dangling parent remains.
            for (Transform* child : std::vector<Transform*>(o->transform().children()))
                child->parent_ = nullptr;
            o->transform().children_.clear();
            o->transform().detach();
        }
        std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->doomed_; });
        // After the frees: a cache filled from an onDestroy hook must not outlive them.
        ++componentsVersion_;
    }
}

// ---- invokes and routines ----------------------------------------------------------------------

void World::scheduleInvoke(Component& c, const std::string& method, float delay, float period) {
    if (!c.classInfo().method(method)) {
        log::warn("{} on '{}' has no method '{}' to invoke", c.classInfo().name, c.object().name(), method);
        return;
    }
    invokes_.push_back(Invoke{Handle<Component>(c), &c, method, time_ + delay, period, frameCount_});
}

void World::cancelInvokes(const Component& c, const std::string* method) {
    for (auto& i : invokes_)
        if (i.owner == &c && (!method || i.method == *method))
            i.cancelled = true;
}

bool World::hasInvoke(const Component& c, const std::string* method) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.owner == &c && i.target.alive() && (!method || i.method == *method))
            return true;
    return false;
}

void World::startRoutine(Component& c, Routine routine, bool setUp) {
    Routine::Handle h = routine.release();
    if (!h)
        return;
    RoutineEntry entry{Handle<Component>(c), &c, h, 0.0f, frameCount_, setUp};
    if (resumeRoutine(entry))
        routines_.push_back(entry);
}

bool World::resumeRoutine(RoutineEntry& r) {
    Component* owner = r.owner.peek();
    if (!owner || owner->destroyed_) {
        r.coroutine.destroy();
        return false;
    }
    r.coroutine.resume();
    auto& promise = r.coroutine.promise();
    if (promise.failure) {
        try {
            std::rethrow_exception(promise.failure);
        } catch (const std::exception& e) {
            hookFailed(*owner, "routine", e.what());
        } catch (...) {
            hookFailed(*owner, "routine", "unknown failure");
        }
        r.coroutine.destroy();
        return false;
    }
    if (r.coroutine.done()) {
        r.coroutine.destroy();
        return false;
    }
    r.due = time_ + promise.wait;
    r.frame = frameCount_;
    return true;
}

void World::stopRoutines(const Component& c) {
    for (auto& r : routines_)
        if (r.raw == &c && r.coroutine) {
            r.coroutine.destroy();
            r.coroutine = {};
        }
}

void World::runScheduler() {
    for (size_t i = 0; i < invokes_.size(); ++i) {
        Invoke inv = invokes_[i];
        if (inv.cancelled || inv.frame == frameCount_ || time_ < inv.due)
            continue;
        Component* c = inv.target.peek();
        if (!c || c->destroyed_) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (inv.period > 0.0f) {
            invokes_[i].due += inv.period;
            invokes_[i].frame = frameCount_;
        } else {
            invokes_[i].cancelled = true;
        }
        guardedHook(*c, "invoke", [&] { c->call(inv.method); });
    }
    std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });

    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry& r = routines_[i];
        if (!r.coroutine || r.frame == frameCount_ || time_ < r.due)
            continue;
        RoutineEntry copy = r;
        bool more = resumeRoutine(copy);
        RoutineEntry& again = routines_[i]; // resuming may have started routines and moved the vector
        again = copy;
        if (!more)
            again.coroutine = {};
    }
    std::erase_if(routines_, [](const RoutineEntry& r) { return !r.coroutine; });
}

// ---- services ----------------------------------------------------------------------------------

void World::setPrefs(std::unique_ptr<PreferenceStore> prefs) {
    if (prefs)
        prefs_ = std::move(prefs);
}

void World::shutdown() {
    if (shutDown_)
        return;
    shutDown_ = true;
    unloadAll();
    prefs_->commit();
}

} // namespace ks
