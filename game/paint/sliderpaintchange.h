#pragma once
// The paint shop's colour editor on "savepaintbutton". When the garage loads it also fills an empty
// saved game with its first-run values.
#include <array>
#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "game/common/ranges.h"

namespace ks {

class PreferenceStore;

class sliderpaintchange : public Component {
public:
    KS_COMPONENT(sliderpaintchange)

    /// Bikes the first run writes defaults for: two more than the garage has.
    static constexpr int kFirstRunBikes = 20;

    /// The bike (0 to 17) whose paint is loaded and edited; the showroom sets it before every load.
    int moponumero = 0;
    /// The last loaded special paint (0 none, 1 to 16) and sticker (1 to 9) of that bike.
    int specialpaint = 0;
    int sticker = 1;
    /// The five shared surface materials every garage bike paints with; set in the scene.
    std::shared_ptr<Material> chassismaterial;
    std::shared_ptr<Material> vanne1material;
    std::shared_ptr<Material> vanne2material;
    std::shared_ptr<Material> bodymaterial;
    std::shared_ptr<Material> seatmaterial;
    /// `specialpaint0` (no special paint) to `specialpaint16`; 13 is also the carbon of parts.
    std::array<std::shared_ptr<Material>, kSpecialPaintCount + 1> specialpaints;

    void start() override;

    /// Puts the saved colours, special paint and sticker of bike `moponumero` on the garage bike.
    void loadmopedcolors();

    /// First-run initialiser: on a saved game without "varit" writes the first values of every bike,
    /// the records and the player's name; does nothing on every later call.
    void alustavarit();

private:
    void firstRunBike(PreferenceStore& prefs, int bike);
    void firstRunRecords(PreferenceStore& prefs);
    void firstRunName(PreferenceStore& prefs);
    void showName(const std::string& name);
    void loadColours();
    void showSpecialPaint();
    void showSticker();
};

} // namespace ks
