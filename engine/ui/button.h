#pragma once
// Button: calls its bindings when the player taps it (press and release over it).
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_call.h"

namespace ks {

class Button : public Selectable {
public:
    KS_COMPONENT(Button)
    /// Called in order on each click.
    std::vector<UiCall> onClick;

    void release(const PointerEvent& e, bool click) override;
};

} // namespace ks
