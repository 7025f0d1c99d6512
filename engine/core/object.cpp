/*
 * Keeps an object's name, tag, active state and components in step with the world. Activity runs
 * down the transform tree through refreshActive, and messages reach components by method name
 * through Component::call. Components marked destroyed_ can still sit in components_, so lookups
 * and messages skip them.
 */
#include "engine/core/object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace ks {

Object::Object(World& world, std::string name, std::uint64_t sequence)
    : world_(world), name_(std::move(name)), sequence_(sequence), transform_(*this) {}

Object::~Object() = default;

void Object::setName(std::string name) {
    if (name == name_)
        return;
    // Must come before the move below, while both the old and the new name are intact.
    world_.reindexName(*this, name_, name);
    name_ = std::move(name);
}

void Object::setTag(std::string tag) {
    if (tag == tag_)
        return;
    world_.reindexTag(*this, tag_, tag);
    tag_ = std::move(tag);
}

void Object::setActive(bool on) {
    if (on == activeSelf_)
        return;
    activeSelf_ = on;
    refreshActive();
}

void Object::hierarchyChanged() {
    refreshActive();
}

void Object::refreshActive() {
    Transform* p = transform_.parent();
    // Reads the parent's cached state, so a parent has to be refreshed before its children, as the
    // recursion below does.
    bool now = activeSelf_ && (!p || p->object().activeInHierarchy_);
    bool changed = now != activeInHierarchy_;
    // Stored before activityChanged so that the world sees the new state; the children still hold
    // their old one at that point.
    activeInHierarchy_ = now;
    if (changed)
        world_.activityChanged(*this);
    for (Transform* c : transform_.children())
        c->object().refreshActive();
}

void Object::attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    // Told last, when the component already has its object and can be found in the list.
    world_.componentAdded(*raw);
}

Component* Object::componentNamed(std::string_view className) const {
    for (auto& c : components_)
        if (!c->destroyed_ && c->classInfo().name == className)
            return c.get();
    return nullptr;
}

Component& Object::requireComponentNamed(std::string_view className) const {
    if (Component* c = componentNamed(className))
        return *c;
    throw MissingObject("'" + name_ + "' has no " + std::string(className));
}

bool Object::sendMessage(std::string_view method, const Value& arg) {
    bool any = false;
    // Goes by index and rereads size() because a called method may attach a component, and the
    // push_back would invalidate iterators. A component added this way is visited too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->destroyed_ || !c->classInfo().method(method))
            continue;
        // Records that a receiver exists, whatever comes of the call itself.
        any = true;
        world_.guardedHook(*c, "message", [&] { c->call(method, arg); });
    }
    if (!any) {
        // A game that calls every step would repeat itself: the first line of each kind is a warning.
        if (world_.firstTime("no receiver:" + name_ + "." + std::string(method)))
            log::warn("message '{}' sent to '{}' has no receiver", method, name_);
        else
            log::debug("message '{}' sent to '{}' has no receiver", method, name_);
    }
    return any;
}

} // namespace ks
