#pragma once
// Component: a behaviour attached to an object; the frame loop calls its hooks. A component
// header needs only this file: the world, objects and transforms are for the .cpp beside it.
#include <cstdint>
#include <string>

#include "engine/core/class_info.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace ks {

class Object;
class Transform;
class World;
class Collider;
struct Collision;
class Collider2D;
struct Collision2D;

/// Base of every behaviour. Hooks are called in creation order, only while the component is
/// enabled and its object active in the hierarchy.
class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component() = default;

    /// The object this component is attached to.
    Object& object() const { return *object_; }
    /// The object's transform.
    Transform& transform() const;
    /// The world the object lives in.
    World& world() const;
    /// The object's name (for logs).
    const std::string& name() const;

    /// Whether the component's hooks run (its object must be active too).
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// What this class shows by name; every component class overrides it through KS_COMPONENT.
    virtual const ClassInfo& classInfo() const = 0;

    // Hooks, in the frame loop's order.
    /// Once, inside the instantiate or scene build that created it (or when its object first becomes active).
    virtual void awake() {}
    /// Once, before its first fixed step or frame.
    virtual void start() {}
    /// Every fixed step of 0.02 s.
    virtual void fixedUpdate() {}
    /// Every frame.
    virtual void update() {}
    /// Every frame, after the due invokes and routines.
    virtual void lateUpdate() {}
    /// When the component becomes enabled and active, and when it stops being so.
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Contacts, delivered after the physics step of a fixed step.
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onTriggerEnter2D(Collider2D&) {}
    virtual void onCollisionEnter2D(const Collision2D&) {}
    /// The immediate-mode GUI pass, after rendering.
    virtual void onGui() {}
    /// When the component or its object is freed at the end of a frame.
    virtual void onDestroy() {}

    // By name.
    /// Calls a registered method now; false (and a log line) when there is none of that name.
    bool call(std::string_view method, const Value& arg = {});
    /// Calls a registered method after `delay` seconds of scaled time.
    void invoke(const std::string& method, float delay);
    /// Calls a registered method after `firstDelay`, then every `period` seconds of scaled time.
    void invokeRepeating(const std::string& method, float firstDelay, float period);
    /// Cancels the pending invokes of one method, or of all methods.
    void cancelInvoke(const std::string& method);
    void cancelInvoke();
    /// Whether an invoke of `method` (or of any method) is pending.
    bool isInvoking(const std::string& method) const;
    bool isInvoking() const;
    /// Starts a deferred routine; it runs up to its first wait at once.
    void startRoutine(Routine routine);
    /// Ends every routine of this component.
    void stopAllRoutines();

    /// A registered field's value, or nullopt.
    std::optional<Value> getField(std::string_view field) const;
    /// Writes a registered field; false when there is none of that name or the value does not convert.
    bool setField(std::string_view field, const Value& value);

    /// Creation sequence number; lower runs first.
    std::uint64_t sequence() const { return sequence_; }

private:
    friend class Object;
    friend class World;
    Object* object_ = nullptr;
    std::uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; // last onEnable/onDisable state
    bool destroyed_ = false;
};

} // namespace ks
