/*
 * Forwards a component's requests to its object and world, and reaches its registered members by
 * name. Invokes and routines are handed to the world together with this component, while call,
 * getField and setField find an entry in classInfo() and run its stored function. object_ is null
 * until Object::attach sets it, so a constructor cannot use transform(), world() or name().
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace ks {

Transform& Component::transform() const {
    return object_->transform();
}

World& Component::world() const {
    return object_->world();
}

const std::string& Component::name() const {
    return object_->name();
}

void Component::setEnabled(bool on) {
    if (on == enabled_)
        return;
    // Stored before the world is told, so isActiveAndEnabled() already gives the new answer inside
    // enabledChanged.
    enabled_ = on;
    world().enabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

bool Component::call(std::string_view method, const Value& arg) {
    const MethodInfo* m = classInfo().method(method);
    if (!m) {
        log::warn("{} on '{}' has no method '{}'", classInfo().name, name(), method);
        return false;
    }
    // A mismatch only warns: the method still runs, with a default-constructed argument such as 0
    // for an int.
    if (m->arg != Kind::None && kindOf(arg) != Kind::None && !convertValue(arg, m->arg))
        log::warn("{}.{} takes a {}, not {}", classInfo().name, method, kindName(m->arg), describeValue(arg));
    m->call(*this, arg);
    return true;
}

void Component::invoke(const std::string& method, float delay) {
    world().scheduleInvoke(*this, method, delay, 0.0f);
}

void Component::invokeRepeating(const std::string& method, float firstDelay, float period) {
    world().scheduleInvoke(*this, method, firstDelay, period);
}

void Component::cancelInvoke(const std::string& method) {
    world().cancelInvokes(*this, &method);
}

void Component::cancelInvoke() {
    world().cancelInvokes(*this, nullptr);
}

bool Component::isInvoking(const std::string& method) const {
    return world().hasInvoke(*this, &method);
}

bool Component::isInvoking() const {
    return world().hasInvoke(*this, nullptr);
}

void Component::startRoutine(Routine routine) {
    world().startRoutine(*this, std::move(routine));
}

void Component::stopAllRoutines() {
    world().stopRoutines(*this);
}

std::optional<Value> Component::getField(std::string_view field) const {
    const FieldInfo* f = classInfo().field(field);
    if (!f)
        return std::nullopt;
    return f->get(*this);
}

bool Component::setField(std::string_view field, const Value& value) {
    const FieldInfo* f = classInfo().field(field);
    // FieldInfo::set silently drops a value that does not convert, so the conversion is tried here
    // first to let the caller see false.
    if (!f || !convertValue(value, f->kind))
        return false;
    f->set(*this, value);
    return true;
}

} // namespace ks
