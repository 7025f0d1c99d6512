#pragma once
// The paint shop's colour editor on "savepaintbutton": five surfaces of the turntable bike coloured
// with three sliders, sixteen special paints for the body, nine stickers, and the save that the ride
// reads back. It holds the shared paint materials the garage borrows, and when the garage loads it
// fills an empty saved game with its first-run values.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"

namespace ks {

class PreferenceStore;

class sliderpaintchange : public Component {
public:
    KS_COMPONENT(sliderpaintchange)

    /// Bikes the first run writes defaults for: two more than the garage has.
    static constexpr int kFirstRunBikes = 20;
    /// The selected surface (`partnumber`).
    static constexpr int kChassis = 0, kRim1 = 1, kRim2 = 2, kBody = 3, kSeat = 4;
    /// Seconds before `tarraa` shows the saved sticker again.
    static constexpr float kStickerDelay = 0.1f;

    /// The bike (0 to 17) whose paint is loaded and edited; the showroom sets it before every load.
    int moponumero = 0;
    /// The selected surface: 0 chassis, 1 rim colour 1, 2 rim colour 2, 3 body, 4 seat.
    int partnumber = kChassis;
    /// The values last read from sliders 1, 2 and 3.
    float color1 = 1.0f;
    float color2 = 1.0f;
    float color3 = 1.0f;
    /// The working colour of each surface as components 1 (red), 2 (blue), 3 (green); the save
    /// writes exactly these.
    float storedchassis1 = 0, storedchassis2 = 0, storedchassis3 = 0;
    float storedrim11 = 0, storedrim12 = 0, storedrim13 = 0;
    float storedrim21 = 0, storedrim22 = 0, storedrim23 = 0;
    float storedbody1 = 0, storedbody2 = 0, storedbody3 = 0;
    float storedseat1 = 0, storedseat2 = 0, storedseat3 = 0;
    /// The five shared surface materials every garage bike paints with; set in the scene.
    std::shared_ptr<Material> bodymaterial;
    std::shared_ptr<Material> chassismaterial;
    std::shared_ptr<Material> vanne1material;
    std::shared_ptr<Material> vanne2material;
    std::shared_ptr<Material> seatmaterial;
    /// Template of the refusal pop-up; its text sits on child 1.
    std::string coinprefab;
    /// `specialpaint0` (the plain body) to `specialpaint16`; 13 is also the carbon of parts.
    std::array<std::shared_ptr<Material>, kSpecialPaintCount + 1> specialpaints;
    /// The chosen sticker (0 none, 1 to 9) and special paint (0 none, 1 to 16).
    int sticker = 1;
    int specialpaint = 0;
    /// The objects of the last search by tag.
    std::vector<Handle<Object>> respawns;

    void start() override;

    /// Applies the three sliders to the selected surface's material and working colour.
    void updatecolor();
    /// Select a surface, or refuse a carbon one with a pop-up.
    void ischassis();
    void isrim1();
    void isrim2();
    void isbody();
    void isseat();
    /// Stores the bike's five colours, special paint and sticker, selects it and closes the paint menu.
    void savecolor();
    /// Each writes one surface's three colour keys of bike `moponumero` from its working colour.
    void storedchassis();
    void storedrim1();
    void storedrim2();
    void storedbody();
    void storedseat();
    /// Puts the saved colours, special paint and sticker of bike `moponumero` on the garage bike.
    void loadmopedcolors();
    /// `ispaint0` to `ispaint16`: special paint N on the body (0: the slider colour again, when the
    /// body is the chosen surface).
    template <int N> void ispaint() { specialPaint(N); }
    void specialPaint(int n);
    /// `isticker0` to `isticker9`: sticker N alone (0: none).
    template <int N> void isticker() { stickerOnly(N); }
    void stickerOnly(int n);
    /// 0.1 s later shows the saved sticker of the shown bike again.
    void tarraa();

    /// First-run initialiser: on a saved game without "varit" writes the first values of every bike,
    /// the records and the player's name; does nothing on every later call.
    void alustavarit();

    /// The surface material of `partnumber` `surface` (0 to 4), or null.
    std::shared_ptr<Material> surfaceMaterial(int surface) const;

private:
    struct SurfaceRow;
    static const SurfaceRow* rowOf(int surface);

    void firstRunBike(PreferenceStore& prefs, int bike);
    void firstRunRecords(PreferenceStore& prefs);
    void firstRunName(PreferenceStore& prefs);
    void showName(const std::string& name);

    void selectSurface(int surface);
    bool refused(const SurfaceRow& row);
    bool carbonAt(int slot) const;
    void refuse(const std::string& message);
    void tintButtons(int selected);
    void enableSpecialPaintButtons(bool on);
    void sliderPanel(bool on);
    void playSound(std::string_view clip);
    void storeSurface(int surface);

    void loadColours();
    int shownBike() const;
    void paintBody(const std::shared_ptr<Material>& paint);
    Routine showSavedStickerLater();
};

} // namespace ks
