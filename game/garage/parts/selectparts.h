#pragma once
// A variant button of the variant picker ("buyparts1" to "buyparts5"): previews its variant on the
// turntable bike with its carbon or plain look, its description and the statistics it gives.
#include <vector>

#include "engine/core/component.h"

namespace ks {

class selectparts : public Component {
public:
    KS_COMPONENT(selectparts)

    /// The variant of this button, 1 to 5; set in the scene.
    int number = 1;
    /// The shown bike at the last choice.
    int mopo = 0;
    /// Slot index 0 to 16 of the open slot, set by the slot button.
    int selectedpartis = 0;
    /// The objects found by tag at the last chassis or fairing preview.
    std::vector<Handle<Object>> respawns;

    /// Chooses and previews this button's variant.
    void select2();
    /// Shows the variant in the open slot, its description and the statistics from it.
    void showparts2();
    /// Writes the chosen variant's description into "partinfotext", a "." read as a line break.
    void tellpartsinfo();
    /// Shows the variant on one of six named objects of the model (scene controls only).
    void showparts();

private:
    void showOnNamed(std::string_view holder);
};

} // namespace ks
