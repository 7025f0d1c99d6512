// Component lifecycle: wake, enable and disable, start, and the end-of-frame frees.
#include "engine/core/world.h"

#include <algorithm>

namespace ks {

// Files the component under its frame hooks and queues its start. It wakes here only when no build
// is open and its object is active; during a build endBuild does it, and on an inactive object
// activityChanged does so later.
void World::componentAdded(Component& c) {
    c.sequence_ = nextSequence_++;
    ++componentsVersion_;
    components_.push_back(&c);
    // Bit k of the mask stands for hooked_[k]: a mask of 5 (binary 101) puts the component in
    // lists 0 and 2.
    unsigned hooks = c.classInfo().frameHooks;
    for (unsigned k = 0; k < std::size(hooked_); ++k)
        if (hooks & (1u << k))
            hooked_[k].push_back(&c);
    pendingStart_.push_back(&c);
    startsMayRun_ = true;
    if (buildDepth_ > 0)
        pendingAwake_.push_back(&c);
    else if (c.object().activeInHierarchy())
        wake(c);
}

void World::wake(Component& c) {
    if (c.awoken_ || c.destroyed_)
        return;
    // Set before the hook, so that an awake which changes its object's activity cannot lead back
    // here and run twice.
    c.awoken_ = true;
    guardedHook(c, "awake", [&] { c.awake(); });
    updateLive(c);
}

// Compares the wanted state with the cached live_ and calls a hook only when they differ, so
// repeated calls give no second onEnable or onDisable. live_ changes before the hook, so a nested
// call sees the new state.
void World::updateLive(Component& c) {
    bool live = c.awoken_ && !c.destroyed_ && c.enabled_ && c.object().activeInHierarchy();
    if (live == c.live_)
        return;
    c.live_ = live;
    // Live is what a start waits for: awake, enabled and active.
    startsMayRun_ = startsMayRun_ || live;
    if (live)
        guardedHook(c, "onEnable", [&] { c.onEnable(); });
    else
        guardedHook(c, "onDisable", [&] { c.onDisable(); });
}

void World::endBuild() {
    if (--buildDepth_ > 0)
        return;
    // Only the outermost build gets this far (depth 2 to 1 returns above). The list is swapped out
    // because an awake may build more and append to pendingAwake_ while this loop runs.
    std::vector<Component*> pending;
    pending.swap(pendingAwake_);
    for (Component* c : pending)
        if (c->object().activeInHierarchy())
            wake(*c);
}

void World::activityChanged(Object& o) {
    // Goes by index and reads the size each time, since an awake may add components to this same
    // object.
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
    if (pendingStart_.empty() || !startsMayRun_) {
        sceneStarting_ = false;
        return;
    }
    // Cleared before the loop, so that a start which adds or enables a component sets it again for
    // the next pass.
    startsMayRun_ = false;
    // The waiting ones go back into the kept storage (a pass run from a start finds none kept and
    // allocates its own).
    std::vector<Component*> pending;
    pending.swap(startPass_);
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
    pending.clear();
    if (startPass_.capacity() == 0)
        startPass_.swap(pending);
    // A start may have made components that are themselves ready, and those keep input held for
    // another pass. Disabled or hidden ones do not count, as they might never start.
    if (sceneStarting_ && !anyStartPending())
        sceneStarting_ = false;
}

bool World::anyStartPending() const {
    return std::any_of(pendingStart_.begin(), pendingStart_.end(), [](const Component* c) {
        return !c->destroyed_ && c->awoken_ && c->enabled_ && c->object().activeInHierarchy();
    });
}

void World::freeDoomed() {
    // onDestroy may destroy more; go round until nothing is left to free.
    while (anyDoomed_ || !doomedComponents_.empty()) {
        anyDoomed_ = false;
        std::vector<Component*> comps;
        comps.swap(doomedComponents_);
        std::vector<Object*> doomed;
        // A child parented under an object after that object was marked carries no mark yet, so
        // the marks are spread again here.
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
                    // Flagged before the first hook runs, so a look-up from a hook skips it.
                    // Components destroyed singly are already in comps and are not added twice.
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
        // These lists hold plain pointers, so they are purged before the components are freed.
        std::erase_if(components_, gone);
        for (auto& list : hooked_)
            std::erase_if(list, gone);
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
            for (Transform* child : std::vector<Transform*>(o->transform().children())) {
                child->parent_ = nullptr;
                child->changed();
            }
            o->transform().children_.clear();
            o->transform().detach();
        }
        std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->doomed_; });
        // After the frees: a cache filled from an onDestroy hook must not outlive them.
        ++componentsVersion_;
    }
}

} // namespace ks
