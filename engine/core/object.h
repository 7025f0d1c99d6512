#pragma once
// Object: a named thing in a scene with a transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace ks {

class World;

class Object : public Lifetime {
public:
    Object(World& world, std::string name, std::uint64_t sequence);
    ~Object();

    /// The object's name; renaming moves it in the world's look-up index.
    const std::string& name() const { return name_; }
    void setName(std::string name);
    /// The object's tag ("Untagged" by default).
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    /// True when the tag equals `tag`.
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    /// The object's own active flag.
    bool activeSelf() const { return activeSelf_; }
    /// Active and every ancestor active: only then do its components get hooks.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    /// Marked for destruction at the end of this frame.
    bool doomed() const { return doomed_; }
    /// Creation sequence number.
    std::uint64_t sequence() const { return sequence_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }

    /// Adds a component; it wakes at once (or when the current instantiate or scene build ends).
    template <class T, class... A> T& addComponent(A&&... args) {
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    /// The first component of type T (or derived), or nullptr.
    template <class T> T* getComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    return t;
        return nullptr;
    }
    /// The first component of type T; throws MissingObject when there is none.
    template <class T> T& requireComponent() const {
        if (T* t = getComponent<T>())
            return *t;
        throw MissingObject("'" + name_ + "' has no such component");
    }
    /// The first component whose class registers as `className` ("BikeControl"), for subsystems that
    /// reach each other by name; nullptr when there is none.
    Component* componentNamed(std::string_view className) const;
    /// As componentNamed; throws MissingObject when there is none.
    Component& requireComponentNamed(std::string_view className) const;
    /// Every component of type T.
    template <class T> std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get()))
                    out.push_back(t);
        return out;
    }
    /// Every T on this object and below it, depth first in child order.
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// The components in the order they were added.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls `method` on every component of this object that registers it; false when none does.
    bool sendMessage(std::string_view method, const Value& arg = {});

private:
    friend class Transform;
    friend class World;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void hierarchyChanged();
    void refreshActive();
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !activeInHierarchy_)
            return;
        for (T* t : getComponents<T>())
            out.push_back(t);
        for (Transform* c : transform_.children())
            c->object().collectInChildren<T>(out, includeInactive);
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::uint64_t sequence_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool doomed_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

} // namespace ks
