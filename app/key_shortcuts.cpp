#include "app/key_shortcuts.h"

#include <functional>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pointer_target.h"

namespace ks::app {

namespace {

/// Calls `action` on every enabled pointer target of the active object called `control`. A scene
/// without that control (the garage) simply has no shortcut for the key.
void pressControl(World& world, std::string_view control, void (PointerTarget::*action)()) {
    Object* object = world.find(control);
    if (!object)
        return;
    // Collected first: a handler may add components to the object it was pressed on.
    std::vector<std::pair<Component*, PointerTarget*>> targets;
    for (auto& c : object->components())
        if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && c->isActiveAndEnabled())
            targets.emplace_back(c.get(), t);
    for (auto [c, t] : targets)
        world.guardedHook(*c, "key shortcut", [t, action] { (t->*action)(); });
}

} // namespace

void KeyShortcuts::beginFrame(World& world) {
    Input* input = world.system<Input>();
    if (!input)
        return;
    for (const content::KeyShortcut& s : table_) {
        if (input->getKeyDown(s.key))
            keyWentDown(world, s.control);
        if (input->getKeyUp(s.key))
            keyWentUp(world, s.control);
    }
}

void KeyShortcuts::keyWentDown(World& world, std::string_view control) {
    auto it = held_.find(control);
    if (it == held_.end())
        it = held_.emplace(std::string(control), 0).first;
    if (it->second++ == 0)
        pressControl(world, control, &PointerTarget::pointerDown);
}

void KeyShortcuts::keyWentUp(World& world, std::string_view control) {
    auto it = held_.find(control);
    if (it == held_.end() || it->second == 0)
        return;
    if (--it->second == 0)
        pressControl(world, control, &PointerTarget::pointerUp);
}

} // namespace ks::app
