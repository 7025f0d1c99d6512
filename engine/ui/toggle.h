#pragma once
// Toggle: an on/off switch the player flips by tapping; shows its check mark while on. Only the
// player's tap calls onValueChanged; isOn set from code never does.
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_call.h"

namespace ks {

class Toggle : public Selectable {
public:
    KS_COMPONENT(Toggle)
    bool isOn = true;
    /// The check mark, shown while on.
    Handle<Graphic> graphic;
    /// Called with the new state (as a bool argument) when the player flips it.
    std::vector<UiCall> onValueChanged;

    void release(const PointerEvent& e, bool click) override;
    void beforeLayout() override;
};

} // namespace ks
