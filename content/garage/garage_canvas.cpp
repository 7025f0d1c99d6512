/*
 * Builds the garage's screen under one canvas, with helpers that add their widgets to its root
 * transform. Buttons hold a UiCall, a method name plus a target that is either an object made here
 * or one looked up by name, so the widgets need no pointer to the bike spawn or the render place.
 * Menu panels start parked far off screen, and a menu button shares its number with the close
 * button of its panel. Order matters at both ends: the paint menu is built first, and the
 * back-button sprites are handed out last, when the switches exist.
 */
#include "content/garage/garage_canvas.h"

#include <string>

#include "content/bike/bike_paint.h"
#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "content/data/colours.h"
#include "content/data/garage_bikes.h"
#include "content/garage/garage_ui.h"
#include "content/garage/garage_upgrades.h"
#include "content/garage/parts_menu.h"
#include "content/garage/race_clip.h"
#include "content/menus/garage_prompts.h"
#include "content/paint/paint_menu.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/video_player.h"
#include "game/garage/graphics/garageshadow.h"
#include "game/garage/names.h"
#include "game/garage/parts/selectglobalmopo.h"
#include "game/garage/parts/sellmenu.h"
#include "game/garage/stats/rendertiedot.h"
#include "game/menus/names.h"
#include "game/menus/showoptions2.h"

namespace ks::content {

namespace {

// Parking spots for hidden panels. The canvas is laid out 1280 units wide, so an x of 9990 or
// 99990 is well outside the screen while the panel still exists in the scene.
constexpr Vec3 kH1{9990, 150, 0};
constexpr Vec3 kH3{9990, 0, 0};
constexpr Vec3 kH4{99990, 0, 0};
/// Where the menu panels of the right side stand when shown.
const UiPlace kMenuPlace{kBottomRight, Vec2(-250, 245), Vec2(480, 300)};
// Shared by the three tab panels and the two anchors in tabs(), so they all name the same
// rectangle and move together when this changes.
const UiPlace kTabPlace{kBottomRight, Vec2(-180, 245), Vec2(340, 300)};
// Used for both the statistics box and its anchor, which keeps the box's first position equal to
// the one the anchor marks.
const UiPlace kInfoPlace{kTopRight, Vec2(-180, -150), Vec2(340, 250)};

// ---- always on screen ----------------------------------------------------------------------------

/// The back buttons' looks, which every menu switch of the garage carries.
struct BackSprites {
    std::shared_ptr<const Sprite> yellow = discSprite("backyellow", Vec4(1.0f, 0.85f, 0.1f, 0.9f));
    // Alpha 0 draws nothing, so a back button can hold this sprite and stay invisible without
    // being switched off.
    std::shared_ptr<const Sprite> empty = discSprite("backempty", Vec4(0, 0, 0, 0));
    std::shared_ptr<const Sprite> arrowback = buttonSprite("backarrow", Vec4(0.9f, 0.9f, 0.9f, 0.9f));
};

/// Made once per run: sprites live for the whole run.
const BackSprites& backSprites() {
    // Built on the first call, which comes from playerBox, and then kept; later callers copy the
    // shared pointers, so the switches show the same three sprites.
    static const BackSprites s;
    return s;
}

void playerBox(World& world, Transform& c) {
    // 8 is also the number of the close button in nameMenu: the rider's name doubles as the button
    // for that panel.
    Object& name = menuButton(world, "namebutton", c, {kTopLeft, Vec2(180, -38), Vec2(330, 54)}, "", 8,
                              "showopti", kGarageButton);
    // The rider's name is shown by this label, so it takes the name that other code looks up. The
    // result of find is used directly, so menuButton must have made a child called "label"; after
    // the renaming a second search for "label" would not find it.
    name.transform().find("label")->object().setName(std::string(garage::kNameText));
    Object& coinBox =
        garagePanel(world, "coinbox", c, {kTopLeft, Vec2(180, -100), Vec2(330, 54)}, kGaragePanel);
    Object& icon = garagePanel(world, "coinicon", coinBox.transform(),
                               {Vec2(0, 0.5f), Vec2(30, 0), Vec2(38, 38)}, Vec4(1, 1, 1, 1));
    icon.getComponent<Image>()->sprite = discSprite("coinicon", kGold);
    garageLabel(world, garage::kCoins, coinBox.transform(), {kCentre, Vec2(20, 0), Vec2(260, 54)}, 30, "",
                kGold);
    // The league's back buttons; plain until a window that needs them opens.
    for (const char* back : {"primarybackbutton", "primarybackbutton2"}) {
        // Both buttons get the same place and size, so they lie on top of each other, the second
        // as the later sibling.
        Object& b = garagePanel(world, back, c, {kTopLeft, Vec2(40, -160), Vec2(56, 56)}, Vec4(1, 1, 1, 1));
        b.getComponent<Image>()->sprite = backSprites().empty;
        // Touchable once the league gives them a look: until then nothing shows where they are.
        b.getComponent<Image>()->raycastTarget = false;
    }
    // Only the first of the two gets a switch and a click here. It is fetched by name because the
    // loop's reference ends with each pass.
    Object& primary = world.require("primarybackbutton");
    primary.addComponent<showoptions2>().shownumber = 77;
    primary.addComponent<Button>().onClick.push_back(UiCall::on(primary, "showopti"));
}

void bikeTitle(World& world, Transform& c) {
    garageLabel(world, garage::kBikeName, c, {Vec2(0.5f, 1), Vec2(0, -42), Vec2(420, 60)}, 38, "");
    // The arrows stand 250 to either side of the bike's name. They address the render place by
    // name, as this builder is given no reference to it, so that object must go by
    // garage::kRenderPlace.
    garageButton(world, "previousbutton", c, {Vec2(0.5f, 1), Vec2(-250, -42), Vec2(70, 64)}, "<",
                 UiCall::onNamed(std::string(garage::kRenderPlace), "previousmopo"), kAccentOrange);
    garageButton(world, "nextbutton", c, {Vec2(0.5f, 1), Vec2(250, -42), Vec2(70, 64)}, ">",
                 UiCall::onNamed(std::string(garage::kRenderPlace), "nextmopo"), kAccentOrange);
}

void statisticsBox(World& world, Transform& c) {
    anchor(world, "mopoinfopaikka", c, kInfoPlace);
    Object& box = garagePanel(world, "mopoinfomenu", c, kInfoPlace, kGaragePanel);
    box.transform().setLocalPosition(Vec3(kInfoPlace.position, 0));
    garageLabel(world, "title", box.transform(), {Vec2(0.5f, 1), Vec2(0, -22), Vec2(320, 36)}, 24,
                "Statistics", kGold);
    // Paired by index with garage::kStatisticSliders: reordering one list alone would put a
    // caption on another value's bar.
    const char* captions[] = {"Speed", "Acceleration", "Wheelie", "Grip", "Durability"};
    // Rows go down by 38 from -64, so the five stand at -64, -102, -140, -178 and -216 in a box
    // 250 high; a sixth at -254 would fall below it.
    for (int i = 0; i < 5; ++i)
        barSlider(world, garage::kStatisticSliders[i], box.transform(),
                  {Vec2(0.5f, 1), Vec2(0, -64.0f - 38.0f * static_cast<float>(i)), Vec2(310, 32)},
                  captions[i], 0, 400, false);
}

void unlockPanel(World& world, Transform& c) {
    Object& p = garagePanel(world, garage::kUnlockPanel, c, {Vec2(0.5f, 0.2f), Vec2(0), Vec2(440, 110)},
                            Vec4(0.1f, 0.1f, 0.12f, 0.9f));
    p.addComponent<selectglobalmopo>();
    garageLabel(world, "selectglobalmopotext", p.transform(), {kCentre, Vec2(0, 24), Vec2(420, 44)}, 34,
                "Unlock", kGold);
    garageLabel(world, "selectglobalprize", p.transform(), {kCentre, Vec2(0, -24), Vec2(420, 40)}, 30, "");
    // The whole panel is the button: the click goes to the panel's own object, where
    // selectglobalmopo sits.
    p.addComponent<Button>().onClick.push_back(UiCall::on(p, "click"));
}

void bottomRow(World& world, Transform& c) {
    struct Entry {
        const char* name;
        const char* caption;
        int number;
    };
    // The numbers 4, 222 and 10111 come back in the closeButton calls of upgradesMenu, sellMenu
    // and settingsMenu, so changing one here means changing it there too.
    const Entry entries[] = {
        {"openpartsmenu", "Parts", 2},         {"openpaintmenu", "Paint", 3},
        {"openupgradesmenu", "Upgrades", 4},   {"opensellmenu", "Sell", 222},
        {"settingsbutton", "Settings", 10111},
    };
    // A step of 160 with buttons 150 wide leaves gaps of 10: the five stand at x 88, 248, 408, 568
    // and 728.
    float x = 88;
    for (const Entry& e : entries) {
        menuButton(world, e.name, c, {kBottomLeft, Vec2(x, 46), Vec2(150, 62)}, e.caption, e.number,
                   "showopti", kGarageButton);
        x += 160;
    }
    // Under the statistics box: the records and ladders, the tuning sliders, the ride starts.
    menuButton(world, "statstab", c, {kTopRight, Vec2(-293, -300), Vec2(104, 48)}, "Stats", 1011, "showopti",
               kGarageButton);
    // The three tabs are 104 wide and 113 apart, at -293, -180 and -67, which puts the middle one
    // on the same x as the statistics box.
    menuButton(world, "tuningtab", c, {kTopRight, Vec2(-180, -300), Vec2(104, 48)}, "Tuning", 1122,
               "showopti", kGarageButton);
    menuButton(world, "racetab", c, {kTopRight, Vec2(-67, -300), Vec2(104, 48)}, "Race", 1123, "showopti",
               kGarageButton);
    // Carries 12, the same as freeridebutton in the race tab, so both ask the switch for the same
    // thing, while the big FREE RIDE button carries 9. Go by the numbers, not the captions.
    menuButton(world, std::string(garage::kFirstTestDrive), c, {kBottomRight, Vec2(-385, 46), Vec2(180, 62)},
               "Test ride", 12, "showopti", kGarageButton);
    menuButton(world, std::string(garage::kRideButton), c, {kBottomRight, Vec2(-150, 46), Vec2(260, 74)},
               "FREE RIDE", 9, "showopti", kGoGreen);
}

// ---- panels ------------------------------------------------------------------------------------

void upgradesMenu(World& world, Transform& c) {
    // kMenuPlace is where the panel stands when open, kH1 where it waits until then.
    Object& p = hiddenPanel(world, garage::kUpgradesMenu, c, kMenuPlace, kH1, "Upgrades");
    addUpgradePages(world, p);
    closeButton(world, p.transform(), 4);
}

void sellMenu(World& world, Transform& c) {
    Object& p = hiddenPanel(world, garage::kSellPanel, c, {kCentre, Vec2(0), Vec2(480, 280)}, kH1, "Sell");
    // Sits on the panel itself because the sell button sends its sellbike call there. The info
    // label starts empty, as nothing here knows which bike is on offer.
    p.addComponent<sellmenu>();
    garageLabel(world, "sellprizeinfo", p.transform(), {kCentre, Vec2(0, 20), Vec2(440, 130)}, 26, "");
    garageButton(world, "sellnowbutton", p.transform(), {Vec2(0.5f, 0), Vec2(0, 44), Vec2(200, 56)}, "Sell",
                 UiCall::on(p, "sellbike"), kDangerRed);
    closeButton(world, p.transform(), 222);
}

void tabs(World& world, Transform& c) {
    anchor(world, "menuparent5", c, kTabPlace);
    anchor(world, "menuparent6", c, kTabPlace);
    hiddenPanel(world, "statspohja", c, kTabPlace, kH1, "Statistics");
    Object& custom = hiddenPanel(world, "kustompohja", c, kTabPlace, kH1, "Tuning");
    // Must stay in the order of garage::kTuningSliders, since caption and slider are matched by
    // index.
    const char* captions[] = {"Nitro", "Camshaft", "Wheels", "Air intake"};
    for (int i = 0; i < 4; ++i) {
        // Each slider runs from 0.5 to 1.5 with 1 in the middle. Rows are 50 apart: -70, -120,
        // -170 and -220.
        Slider& s = barSlider(world, garage::kTuningSliders[i], custom.transform(),
                              {Vec2(0.5f, 1), Vec2(0, -70.0f - 50.0f * static_cast<float>(i)), Vec2(310, 40)},
                              captions[i], 0.5f, 1.5f, true);
        // The slider reports to its own object, so tuneslider has to be on that same object to
        // receive valuechangee.
        s.object().addComponent<tuneslider>();
        s.onValueChanged.push_back(UiCall::on(s.object(), "valuechangee"));
    }
    // One call to the render place covers the reset; the button does not touch the four sliders
    // itself.
    garageButton(world, "resettunesbutton", custom.transform(), {Vec2(0.5f, 0), Vec2(0, 36), Vec2(180, 50)},
                 "Reset", UiCall::onNamed(std::string(garage::kRenderPlace), "resettuness"), kGarageButton);
    Object& race = hiddenPanel(world, "racepohja", c, kTabPlace, kH1, "Race");
    // Child 0: the race tab's video, switched on and played when the tab opens.
    Object& video =
        uiRect(world, menus::kVideoPlayer, race.transform(), kCentre, Vec2(0, 48), Vec2(208, 117));
    // The raw image and the player share one object of 208 by 117, a 16:9 frame (117 * 16 / 9 =
    // 208).
    video.addComponent<RawImage>();
    video.addComponent<VideoPlayer>().clip = raceClip();
    // Setting the index outright makes the video child 0 whatever hiddenPanel has already put
    // under the panel.
    video.transform().setSiblingIndex(0);
    video.setActive(false);
    // This button and the next are 150 wide and 160 apart, so the pair spans 310, the width of the
    // free ride button below them.
    menuButton(world, garage::kDailyEventButton, race.transform(),
               {Vec2(0.5f, 0), Vec2(-80, 100), Vec2(150, 54)}, "Daily event", 13, "showopti", kGarageButton);
    menuButton(world, garage::kTestDriveButton, race.transform(),
               {Vec2(0.5f, 0), Vec2(80, 100), Vec2(150, 54)}, "Ride", 112, "showopti", kGarageButton);
    menuButton(world, "freeridebutton", race.transform(), {Vec2(0.5f, 0), Vec2(0, 38), Vec2(310, 54)},
               "Free ride", 12, "showopti", kGoGreen);
}

void nameMenu(World& world, Transform& c) {
    Object& p = hiddenPanel(world, "namemenu", c, {kCentre, Vec2(0), Vec2(620, 340)}, kH3);
    // No title is passed to hiddenPanel here, so this label is child 0, the field 1 and the save
    // button 2, which puts the welcome text at 3. A widget inserted ahead of it would shift that
    // index.
    garageLabel(world, "title", p.transform(), {Vec2(0.5f, 1), Vec2(0, -30), Vec2(600, 44)}, 30,
                "Your rider name", kGold);
    Object& field = garagePanel(world, "InputFieldname", p.transform(), {kCentre, Vec2(0, 30), Vec2(420, 56)},
                                Vec4(1, 1, 1, 0.95f));
    auto& input = field.addComponent<InputField>();
    input.characterLimit = 24;
    // Typed text appears in this child label, so the field needs the link to it. The label is
    // near-black because the field behind it is near-white.
    input.textComponent =
        Handle<Text>(garageLabel(world, "inputfieldtextt", field.transform(),
                                 {kCentre, Vec2(0), Vec2(400, 56)}, 26, "", Vec4(0.1f, 0.1f, 0.1f, 1)));
    garageButton(world, "savenamebutton", p.transform(), {Vec2(0.5f, 0), Vec2(0, 50), Vec2(200, 56)}, "OK",
                 UiCall{}, kGoGreen); // the backend's confirmation, bound with the ranking window
    // Child 3: the first visit's welcome.
    garageLabel(world, "welcometext", p.transform(), {kCentre, Vec2(0, -40), Vec2(600, 60)}, 20,
                "Welcome to your garage! Pick a name for the leaderboards.")
        .object()
        .setActive(false);
    closeButton(world, p.transform(), 8);
}

void settingsMenu(World& world, Transform& c) {
    Object& p = hiddenPanel(world, "settingsmenu", c, {kCentre, Vec2(0), Vec2(520, 400)}, kH4, "Settings");
    // The four rows stand at 120, 50, -20 and -90: 70 apart and 60 high, so 10 stays free between
    // them.
    Object& graphics =
        garageButton(world, "graphicsbutton", p.transform(), {kCentre, Vec2(0, 120), Vec2(320, 60)},
                     "Graphics: High", UiCall{}, kGarageButton, garage::kGraphicsText);
    graphics.addComponent<garageshadow>();
    // The button is its own target, so the call can only be made once the button exists. Using
    // assign instead of push_back leaves exactly one call, whatever garageButton stored for the
    // empty UiCall.
    graphics.getComponent<Button>()->onClick.assign(1, UiCall::on(graphics, "change"));
    garageButton(world, "manualbutton", p.transform(), {kCentre, Vec2(0, 50), Vec2(320, 60)}, "Gearbox",
                 UiCall::onNamed(std::string(garage::kBikeSpawn), "activatemanual"), kGarageButton,
                 "manualtext");
    buildMuteButton(world, p.transform(), {kCentre, Vec2(0, -20), Vec2(320, 60)});
    Object& reset =
        garageButton(world, "resetcareerbutton", p.transform(), {kCentre, Vec2(0, -90), Vec2(320, 60)},
                     "Reset career", UiCall{}, kDangerRed);
    closeButton(world, p.transform(), 10111);
    // Drawn over the whole settings panel while it asks.
    Object& confirm = garagePanel(world, "resetconfirm", p.transform(), {kCentre, Vec2(0), Vec2(500, 380)},
                                  Vec4(0.15f, 0.04f, 0.04f, 0.97f));
    // Added here because the confirm panel is made after the reset button. Pressing reset only
    // opens the question; the career call is sent by resetyes.
    reset.getComponent<Button>()->onClick.push_back(UiCall::on(confirm, kSetActive, true));
    garageLabel(world, "resetquestion", confirm.transform(), {kCentre, Vec2(0, 70), Vec2(460, 120)}, 26,
                "Erase your whole career?\nCoins, bikes and parts are lost.");
    garageButton(world, "resetyes", confirm.transform(), {kCentre, Vec2(-110, -80), Vec2(190, 60)}, "Erase",
                 UiCall::onNamed(std::string(garage::kBikeSpawn), "resetcareer"), kDangerRed);
    // Keep only hides the question again and sends nothing to the bike spawn.
    garageButton(world, "resetno", confirm.transform(), {kCentre, Vec2(110, -80), Vec2(190, 60)}, "Keep",
                 UiCall::on(confirm, kSetActive, false), kGarageButton);
    // Switched off once its children are in place, so the settings open without the question.
    confirm.setActive(false);
}

/// Windows of the league and the statistics that the close cases park; their contents come with them.
void parkedWindows(World& world, Transform& c) {
    struct Parked {
        const char* name;
        Vec3 at;
        bool withChild;
    };
    const Parked windows[] = {
        {"mystatswindow", kH4, false},  {"levelwindow", kH3, false}, {"levelmenu", kH3, true},
        {"fullseriesmenu", kH3, false}, {"dailystats", kH3, true},   {"restoremenuopen", kH1, false},
    };
    for (const Parked& w : windows) {
        Object& o = hiddenPanel(world, w.name, c, {kCentre, Vec2(0), Vec2(600, 400)}, w.at);
        // Only levelmenu and dailystats get this child, which stays inactive until something
        // switches it on.
        if (w.withChild)
            world.create("content", &o.transform()).setActive(false);
    }
    anchor(world, "coinprefab2position", c, {kCentre, Vec2(0, 200), Vec2(10, 10)});
}

} // namespace

GarageCanvas buildGarageCanvas(World& world, const BikePaint& paint) {
    Object& canvas = world.create(std::string(garage::kCanvas));
    auto& cv = canvas.addComponent<Canvas>();
    // Sizes and positions in the helpers are in units of a 1280 by 720 screen; the 0.5 below
    // weighs width and height equally when a screen of another shape is fitted.
    cv.referenceResolution = Vec2(1280, 720);
    cv.matchWidthOrHeight = 0.5f;
    Transform& c = canvas.transform();
    // First of the panels: its colour editor must start before every other start hook of the garage.
    buildPaintMenu(world, c, paint);
    buildDailyBonus(world);
    playerBox(world, c);
    bikeTitle(world, c);
    statisticsBox(world, c);
    unlockPanel(world, c);
    bottomRow(world, c);
    addPartsMenus(world, c, paint);
    upgradesMenu(world, c);
    sellMenu(world, c);
    tabs(world, c);
    nameMenu(world, c);
    settingsMenu(world, c);
    parkedWindows(world, c);
    buildGaragePrompts(world, c);
    // Has to follow the builders above: the search finds only switches that exist now, so one
    // added after this loop would be left without its back-button looks.
    for (showoptions2* s : world.findAllOfType<showoptions2>()) {
        s->yellow = backSprites().yellow;
        s->empty = backSprites().empty;
        s->arrowback = backSprites().arrowback;
    }
    // The balance label is found by the name playerBox gave it. Both members are references, so
    // the caller may use them only while the world keeps these objects.
    return {canvas, world.require(garage::kCoins)};
}

} // namespace ks::content
