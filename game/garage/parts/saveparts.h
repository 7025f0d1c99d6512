#pragma once
// The parts shop's buy button "savepartsbutton": the purchase of the chosen variant, the price text,
// and the fitting of every saved part variant on the bike shown on the turntable.
#include <vector>

#include "engine/core/component.h"
#include "game/garage/parts/part_looks.h"

namespace ks {

class saveparts : public Component {
public:
    KS_COMPONENT(saveparts)

    /// Seconds between a start of the fitting and the fitting itself, scaled time.
    static constexpr float kFitDelay = 0.15f;

    /// Price of the chosen variant; every variant costs nothing.
    int prize = 0;
    int mopo = 0;
    /// The balance read at the last purchase, after payment.
    int coins = 0;
    /// The objects found by tag by the last carbon chassis or fairing fitting.
    std::vector<Handle<Object>> respawns;
    /// Slot index 0 to 16 of the open slot.
    int selectedpartstype = 0;
    /// The chosen variant 1 to 5; 0 while none of the open slot is chosen.
    int selectedpartsnumber = 0;
    /// The colour editor's shared materials the carbon slots show; set in the scene.
    PartMaterials materials;

    /// The buy button: fits the chosen variant for good and unlocks the next one.
    void saveparts2();
    /// Colours the variant buttons after a purchase and enables the ones now offered.
    void avaalukot2();
    /// Writes the price into the buy button's price text.
    void check();
    /// Starts the fitting: 0.15 s later every slot of the shown bike shows its saved variant.
    void loadpartss();
    /// Shows the stock exhaust pipe of "putkenpaikka1" and aligns the rear parts (scene controls only).
    void loadparts();
    /// No price pending, "0" on the price text, and the loose rear wheel to its marker.
    void clear();
    /// No price pending.
    void clearprizes();

private:
    Routine fitSavedParts();
    int shownBike() const;
};

} // namespace ks
