/*
 * Lists which key presses which ride control, using the shared name constants.
 */
#include "content/data/key_shortcuts.h"

#include "content/data/ride_names.h"

namespace ks::content {

namespace {

// Gas, brake and lean each have two keys, an arrow and a letter.
const KeyShortcut kShortcuts[] = {
    {Key::Right, names::kGas},       {Key::D, names::kGas},      {Key::Left, names::kBrake},
    {Key::A, names::kBrake},         {Key::Up, names::kLean},    {Key::W, names::kLean},
    {Key::N, names::kNitroButton},   {Key::E, names::kPlusGear}, {Key::C, names::kCameraButton},
    {Key::R, names::kUprightButton},
};

} // namespace

std::span<const KeyShortcut> keyShortcuts() {
    return kShortcuts;
}

} // namespace ks::content
