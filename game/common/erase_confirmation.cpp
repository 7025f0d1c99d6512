/*
 * Guards the wipe of the saved game with one flag: ask raises it only when the panel could be
 * moved into view, erase refuses while it is down, and a finished erase ends in cancel, so each
 * wipe needs a new ask.
 */
#include "game/common/erase_confirmation.h"

#include "engine/core/world.h"

namespace ks {

namespace {

bool place(World& world, const std::string& panel, Vec3 localPosition) {
    Object* o = world.find(panel);
    if (!o)
        return false;
    o->transform().setLocalPosition(localPosition);
    return true;
}

} // namespace

void EraseConfirmation::ask(World& world, const std::string& panel, std::string_view who) {
    // The flag takes the result either way, so asking with a missing panel also withdraws a
    // question that stood before.
    armed_ = place(world, panel, Vec3(0.0f));
    if (!armed_)
        log::warn("{}: no confirmation panel '{}' in the scene; the saved game stays", who, panel);
}

void EraseConfirmation::cancel(World& world, const std::string& panel) {
    armed_ = false;
    place(world, panel, kHiddenPanel);
}

// Erasing cannot be undone, so a control bound to the eraser directly does nothing without the question.
bool EraseConfirmation::erase(World& world, const std::string& panel, std::string_view who) {
    if (!armed_) {
        log::warn("{}: erasing the saved game needs its confirmation first", who);
        return false;
    }
    world.prefs().deleteAll();
    log::info("the saved game was erased");
    cancel(world, panel);
    return true;
}

} // namespace ks
