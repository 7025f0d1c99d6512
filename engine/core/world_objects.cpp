// The world's objects: creation, destruction requests, and look-up by name, tag and type.
#include "engine/core/world.h"

#include <algorithm>

namespace ks {

// Objects and components draw their sequence numbers from one counter, and the indexes sort by
// them. The returned reference survives growth of objects_, because the vector holds owning
// pointers rather than the objects.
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
        // The due time is on the frame clock: at time_ 10 a delay of 2.5 gives 12.5. A handle is
        // kept since the object may be freed before then.
        delayedDestroys_.emplace_back(Handle<Object>(object), time_ + delay);
        return;
    }
    markDoomed(object);
}

// Marks the subtree but frees nothing; the objects stay in the indexes until freeDoomed. The early
// return also ends the walk at a branch marked before.
void World::markDoomed(Object& o) {
    if (o.doomed_)
        return;
    o.doomed_ = true;
    anyDoomed_ = true;
    for (Transform* c : o.transform().children())
        markDoomed(c->object());
}

// Look-ups by type lose the component at once, since the new version outdates their caches. Its
// onDisable and onDestroy wait for freeDoomed. A second call returns early, so it is queued once.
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

// The returned reference is good only until the next call, which may rebuild the list or move the
// entries.
const std::vector<World::TypedComponent>& World::componentsOfType(const std::type_info& type,
                                                                  void* (*cast)(Component*)) const {
    auto it = std::find_if(typeIndex_.begin(), typeIndex_.end(),
                           [&](const TypeIndex& t) { return t.type == &type; });
    // A new entry gets a version that cannot match: at version 7 it stores 8, so the test below
    // fills it.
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

// Inserts by sequence, so an object renamed late still takes its place by age: 5 goes between 3
// and 9. indexFind relies on this to return the oldest.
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

// With active objects of sequence 2 (doomed), 5 and 8 this returns 5; if 5 and 8 are inactive it
// returns 2.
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

// The object must be filed under `from` at this point, or its old list would keep a pointer to it
// after it is freed.
void World::reindexName(Object& o, const std::string& from, const std::string& to) {
    indexRemove(byName_, from, o);
    indexAdd(byName_, to, o);
}

void World::reindexTag(Object& o, const std::string& from, const std::string& to) {
    indexRemove(byTag_, from, o);
    indexAdd(byTag_, to, o);
}

} // namespace ks
