/*
 * Builds the parts shop's controls and the table of texts behind them. A purchase runs from a slot
 * button's showpartsselect to a variant button's selectparts and on to saveparts on the buy
 * button, each component sitting on the very button that calls it. Menu and picker start parked
 * out of sight, with an anchor object left at the place where each belongs.
 */
#include "content/garage/parts_menu.h"

#include <string>

#include "content/bike/bike_paint.h"
#include "content/common/anchors.h"
#include "content/data/colours.h"
#include "content/garage/garage_ui.h"
#include "content/garage/part_descriptions.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/common/part_slots.h"
#include "game/garage/names.h"
#include "game/garage/parts/partsinfoo.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/parts/selectparts.h"
#include "game/garage/parts/showpartsselect.h"
#include "game/garage/parts/variant_picker.h"

namespace ks::content {

namespace {

constexpr Vec3 kHidden{9990, 150, 0};
/// The parts menu stands where the other menus of the right side stand; the picker is a row inside it,
/// under the slot buttons, since the statistics box and its tabs fill the space above it.
const UiPlace kMenuPlace{kBottomRight, Vec2(-250, 245), Vec2(480, 300)};
// The picker hangs from the canvas and not from the menu, so the two places must be changed
// together. It shares the menu's corner, x and width; centred 40 lower, its height of 48 fits
// inside the menu's 300.
const UiPlace kPickerPlace{kBottomRight, Vec2(-250, 205), Vec2(480, 48)};
constexpr int kColumns = 6;

void setCaption(Object& button, int fontSize, Vec4 colour) {
    Text& t = button.transform().find("label")->object().requireComponent<Text>();
    t.fontSize = fontSize;
    t.colour = colour;
}

void slotButtons(World& world, Transform& menu) {
    for (int s = 1; s <= kSlotCount; ++s) {
        // Slot 8 has index 7, so it lands in row 1, column 1, at (-117, -104). The 17 slots fill
        // two rows of six and one of five.
        int row = (s - 1) / kColumns;
        int column = (s - 1) % kColumns;
        Vec2 at(-195.0f + 78.0f * static_cast<float>(column), -64.0f - 40.0f * static_cast<float>(row));
        Object& b = garageButton(world, "slotbutton" + std::to_string(s), menu, {kTop, at, Vec2(74, 34)},
                                 slotCaption(s), UiCall{}, kGarageButton);
        setCaption(b, 14, Vec4(1));
        // parttypeis counts from 0 while the button's name counts from 1: "slotbutton8" holds 7.
        b.addComponent<showpartsselect>().parttypeis = s - 1;
        b.requireComponent<Button>().onClick.push_back(UiCall::on(b, "selectpartss"));
    }
}

// White faces: the shop tints them yellow and green.
void variantPicker(World& world, Transform& c) {
    anchor(world, garage::kPickerPlace, c, kPickerPlace);
    Object& picker = hiddenPanel(world, garage::kPicker, c, kPickerPlace, kHidden);
    for (int v = 1; v <= kVariantCount; ++v) {
        // Centres run from 52 to 428 in steps of 94; at 84 wide the buttons leave 10 between them
        // and 10 at either end of the 480 row.
        Object& b =
            garageButton(world, std::string(garage::kVariantButton) + std::to_string(v), picker.transform(),
                         {Vec2(0, 0.5f), Vec2(52.0f + 94.0f * static_cast<float>(v - 1), 0), Vec2(84, 44)},
                         std::to_string(v), UiCall{}, Vec4(1));
        setCaption(b, 26, Vec4(0.1f, 0.1f, 0.1f, 1));
        b.requireComponent<Image>().colour = picker::kYellow;
        b.addComponent<selectparts>().number = v;
        b.requireComponent<Button>().onClick.push_back(UiCall::on(b, "select2"));
        // Variants 1 and 2 are always offered; the shop enables the others.
        b.requireComponent<Button>().interactable = v <= 2;
    }
}

void descriptions(World& world, Transform& c) {
    auto& info = world.create(std::string(garage::kPartsInfo), &c).addComponent<partsinfoo>();
    for (int s = 1; s <= kSlotCount; ++s)
        info.partsinfo[static_cast<std::size_t>(s - 1)] = partDescriptions(s);
}

} // namespace

void addPartsMenus(World& world, Transform& c, const BikePaint& paint) {
    anchor(world, "menuparent", c, kMenuPlace);
    Object& p = hiddenPanel(world, "partsmenu", c, kMenuPlace, kHidden, "Parts");
    slotButtons(world, p.transform());
    garageLabel(world, garage::kPartInfoText, p.transform(), {kCentre, Vec2(-70, -105), Vec2(320, 70)}, 17,
                "");
    Object& buy = garageButton(world, garage::kPartsButton, p.transform(),
                               {Vec2(1, 0), Vec2(-70, 40), Vec2(120, 50)}, "Buy", UiCall{}, kGoGreen);
    garageLabel(world, "price", buy.transform(), {kCentre, Vec2(0, 36), Vec2(120, 22)}, 18, "0", kGold);
    auto& shop = buy.addComponent<saveparts>();
    // Position tells the materials apart, so keep the order: rim1, rim2, chassis, body, carbon.
    // kCarbonPaint counts from 1 and the array from 0, hence the - 1.
    shop.materials = {paint.rim1, paint.rim2, paint.chassis, paint.body,
                      paint.special[static_cast<std::size_t>(kCarbonPaint - 1)]};
    buy.requireComponent<Button>().onClick.push_back(UiCall::on(buy, "saveparts2"));
    closeButton(world, p.transform(), 2);
    // Made after the menu under the same canvas, the picker is drawn over it where the two
    // overlap.
    variantPicker(world, c);
    descriptions(world, c);
}

} // namespace ks::content
