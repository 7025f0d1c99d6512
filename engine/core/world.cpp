// The world's frame loop: fixed steps, frame hooks, the scheduler, render, end of frame.
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/memory_preferences.h"

namespace ks {

// Starts with an in-memory store, so prefs_ can be used before setPrefs is called.
World::World() : prefs_(std::make_unique<MemoryPreferences>()) {}

World::~World() {
    shutdown();
}

// The length is taken once, so components appended by a hook wait for the next pass, and indexing
// survives the list reallocating. The conditions are tested just before each call, so a component
// disabled or destroyed by an earlier hook is skipped.
template <class F> void World::eachLive(const char* hook, const std::vector<Component*>& list, F&& f) {
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !c->object_->activeInHierarchy())
            continue;
        guardedHook(*c, hook, [&] { f(*c); });
    }
}

void World::hookFailed(Component& c, const char* hook, const char* what) {
    log::error("{}.{} on '{}' failed: {}", c.classInfo().name, hook, c.object().name(), what);
}

// ---- the frame loop ----------------------------------------------------------------------------

void World::frame(float realDelta) {
    ++frameCount_;
    unscaledDelta_ = realDelta;
    // The cap limits how many fixed steps a long stall can cause. At a time scale of 0 no time
    // accumulates, yet update and the later hooks still run.
    float scaled = std::min(realDelta, kMaxDelta) * timeScale_;
    for (auto& s : systems_)
        s->beginFrame(*this);

    accumulator_ += scaled;
    // The remainder carries over: if the step were 0.02, 0.05 would run two steps and leave about
    // 0.01.
    while (accumulator_ >= kFixedStep) {
        accumulator_ -= kFixedStep;
        inFixedStep_ = true;
        fixedTime_ += kFixedStep;
        // Needed before each round of hooks, because eachLive passes over components that have not
        // started.
        runPendingStarts();
        eachLive("fixedUpdate", hooked_[0], [](Component& c) { c.fixedUpdate(); });
        for (auto& s : systems_)
            s->fixedStep(*this);
        inFixedStep_ = false;
    }

    deltaTime_ = scaled;
    time_ += scaled;
    sceneTime_ += scaled;
    runPendingStarts();
    eachLive("update", hooked_[1], [](Component& c) { c.update(); });
    runScheduler();
    eachLive("lateUpdate", hooked_[2], [](Component& c) { c.lateUpdate(); });

    for (auto& s : systems_)
        s->render(*this);
    eachLive("onGui", hooked_[3], [](Component& c) { c.onGui(); });
    for (auto& s : systems_)
        s->afterGui(*this);

    endFrame();
}

void World::advance(float seconds, float frameDelta) {
    // Runs whole frames, so 1 second at 0.3 takes four. The small tolerance stops rounding in t
    // from adding an extra one, and frameDelta must be above zero for the loop to end.
    for (float t = 0.0f; t < seconds - 1e-6f; t += frameDelta)
        frame(frameDelta);
}

void World::endFrame() {
    for (size_t i = 0; i < delayedDestroys_.size();) {
        auto& [target, due] = delayedDestroys_[i];
        if (!target.alive()) {
            // The next entry slides into this slot, so i stays put.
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
        // Cleared before loading, so a scene requested during the load is kept for the next
        // frame's end.
        pendingScene_ = -1;
        loadSceneNow(index);
    }
    prefs_->commit();
}

// ---- services ----------------------------------------------------------------------------------

void World::setPrefs(std::unique_ptr<PreferenceStore> prefs) {
    // A null store is ignored, because endFrame and shutdown use prefs_ unchecked.
    if (prefs)
        prefs_ = std::move(prefs);
}

void World::shutdown() {
    if (shutDown_)
        return;
    // Set before unloading, so a nested call or the destructor's later one returns at once. The
    // commit follows the unload to include anything written during it.
    shutDown_ = true;
    unloadAll();
    prefs_->commit();
}

} // namespace ks
