// Invokes and deferred routines, run once a frame on scaled time.
#include "engine/core/world.h"

namespace ks {

void World::scheduleInvoke(Component& c, const std::string& method, float delay, float period) {
    if (!c.classInfo().method(method)) {
        log::warn("{} on '{}' has no method '{}' to invoke", c.classInfo().name, c.object().name(), method);
        return;
    }
    // The raw owner pointer is only compared, while the handle tells whether the component still
    // exists. Storing the frame keeps even a zero delay from running before the next frame.
    invokes_.push_back(Invoke{Handle<Component>(c), &c, method, time_ + delay, period, frameCount_});
}

void World::cancelInvokes(const Component& c, const std::string* method) {
    // Flags instead of erasing, since the call may come from an invoke while runScheduler is
    // walking this list.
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

void World::startRoutine(Component& c, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h)
        return;
    RoutineEntry entry{Handle<Component>(c), &c, h, 0.0f, frameCount_};
    // Runs at once up to the first wait; a routine that ends before waiting is never stored.
    if (resumeRoutine(entry))
        routines_.push_back(entry);
}

// Returns true while the routine still waits. On false its coroutine has been destroyed, so the
// caller must drop the handle.
bool World::resumeRoutine(RoutineEntry& r) {
    Component* owner = r.owner.peek();
    if (!owner || owner->destroyed_) {
        r.coroutine.destroy();
        return false;
    }
    r.coroutine.resume();
    auto& promise = r.coroutine.promise();
    // Tested before done(), because a coroutine that failed is done as well and the error would go
    // unreported.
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
        // Copied, as the invoked method may schedule more and move the vector.
        Invoke inv = invokes_[i];
        if (inv.cancelled || inv.frame == frameCount_ || time_ < inv.due)
            continue;
        Component* c = inv.target.peek();
        if (!c || c->destroyed_) {
            invokes_[i].cancelled = true;
            continue;
        }
        // The entry is updated before the call, so a method can cancel its own repeat. The period
        // is added to the due time, not to the clock: due at 1.0 with period 0.5 and run at 1.02,
        // it is next due at 1.5. After a long frame it catches up by one call per frame.
        if (inv.period > 0.0f) {
            invokes_[i].due += inv.period;
            invokes_[i].frame = frameCount_;
        } else {
            invokes_[i].cancelled = true;
        }
        guardedHook(*c, "invoke", [&] { c->call(inv.method); });
    }
    std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });

    // Routines started by a resumed one lie past n and wait for a later frame.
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

} // namespace ks
