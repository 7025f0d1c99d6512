#pragma once
// The few calls garage components make on other folders' components by name.
#include <string_view>

#include "engine/core/component.h"

namespace ks::garage {

/// Plays one clip of the sound board "sound1" (`soitabuttonpush`, `soitaosto`, `soitaalennus`).
void playSound(World& world, std::string_view clip);

/// The component of class `className` on the object `objectName`; throws MissingObject without either.
Component& componentOn(World& world, std::string_view objectName, std::string_view className);

/// Makes a UI control on `objectName` usable or not.
void setInteractable(World& world, std::string_view objectName, bool on);

/// The text shown by the Text on `objectName`.
void setText(World& world, std::string_view objectName, std::string text);

} // namespace ks::garage
