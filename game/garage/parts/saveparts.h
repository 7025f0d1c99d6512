#pragma once
// The parts shop's buy button "savepartsbutton": the price of the chosen variant, and the fitting of
// every saved part variant on the bike shown on the turntable.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

namespace ks {

class saveparts : public Component {
public:
    KS_COMPONENT(saveparts)

    /// Seconds between a start of the fitting and the fitting itself, scaled time.
    static constexpr float kFitDelay = 0.15f;

    /// Price of the chosen variant; every variant costs nothing.
    int prize = 0;
    int mopo = 0;
    int coins = 0;
    /// The objects found by tag by the last carbon chassis or fairing fitting.
    std::vector<Handle<Object>> respawns;
    /// Slot index 0 to 16 of the open slot; the fitting uses it for the variant it reads.
    int selectedpartstype = 0;
    int selectedpartsnumber = 0;
    /// The shared carbon material (special paint 13), set in the scene.
    std::shared_ptr<Material> carbon;

    /// Starts the fitting: 0.15 s later every slot of the shown bike shows its saved variant.
    void loadpartss();
    /// No price pending, "0" on the price text, and the loose rear wheel to its marker.
    void clear();
    /// No price pending.
    void clearprizes();

private:
    Routine fitSavedParts();
    int savedVariant(int slot) const;
    void showVariant(int slot, int variant);
    void carbonOn(int slot);
    void paintTree(Object& o);
    void paintTagged(std::string_view tag);
    void paintSlots(std::string_view objectName, int slots);
};

/// Moves "parts2", "parts4", "parts15" and "parts14" to the rear wheel's place along the bike.
void alignRearWheelParts(World& world);

} // namespace ks
