#pragma once
// Procedural sprites for the ride's gauges, lamps and buttons, so no image files are needed.
#include <memory>
#include <string>

#include "engine/ui/sprite.h"

namespace ks::content {

/// A filled disc of `colour` on transparent, with a darker rim.
std::shared_ptr<Sprite> discSprite(std::string name, Vec4 colour, int size = 64);
/// A dial face: a dark disc with a light ring and tick marks around its lower three quarters.
std::shared_ptr<Sprite> dialSprite(std::string name, Vec4 face, Vec4 marks, int size = 128);
/// A coin: a disc of `colour` with a darker rim and an inner ring.
std::shared_ptr<Sprite> coinSprite(std::string name, Vec4 colour, int size = 64);
/// A disc of `colour` carrying a tick of `mark`.
std::shared_ptr<Sprite> tickSprite(std::string name, Vec4 colour, Vec4 mark, int size = 64);
/// A rounded button face of `colour`.
std::shared_ptr<Sprite> buttonSprite(std::string name, Vec4 colour, int size = 64);

} // namespace ks::content
