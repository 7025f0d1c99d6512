/*
 * Finds an object by name on each call and acts on its components; no reference is kept, so a
 * wrong name shows up only when the call runs.
 */
#include "game/garage/garage_calls.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/garage/names.h"

namespace ks::garage {

void playSound(World& world, std::string_view clip) {
    componentOn(world, kSoundBoard, kSoundBoardClass).call(clip);
}

Component& componentOn(World& world, std::string_view objectName, std::string_view className) {
    return world.require(objectName).requireComponentNamed(className);
}

void setInteractable(World& world, std::string_view objectName, bool on) {
    Object& o = world.require(objectName);
    // An object without a Selectable is left unchanged, whereas setText below requires its Text
    // component.
    for (Selectable* s : o.getComponents<Selectable>())
        s->interactable = on;
}

void setText(World& world, std::string_view objectName, std::string text) {
    world.require(objectName).requireComponent<Text>().text = std::move(text);
}

} // namespace ks::garage
