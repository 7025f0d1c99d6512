#pragma once
// A slot button of the parts menu: opens the variant picker for its slot, colours the fitted variant
// green and enables the variants the player may take.
#include "engine/core/component.h"

namespace ks {

class showpartsselect : public Component {
public:
    KS_COMPONENT(showpartsselect)

    /// Slot index 0 to 16 of this button (slot `parttypeis` + 1); set in the scene.
    int parttypeis = 0;
    /// The shown bike when the picker last opened.
    int mopo = 0;

    /// Opens the variant picker for this button's slot.
    void selectpartss();
    /// Colours and enables the variant buttons of the open slot from the saved keys.
    void openpartss();
};

} // namespace ks
