#include "content/modes/drag/drag_heat.h"

#include <array>
#include <string>

#include "content/common/anchors.h"
#include "content/common/shape.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "content/data/clip_recipe.h"
#include "content/data/colours.h"
#include "content/data/drag_riders.h"
#include "content/menus/video_offers.h"
#include "content/modes/drag/opponent_tables.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitives.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/drag/gamelogic.h"
#include "game/modes/drag/restart.h"

namespace ks::content {

namespace {

/// What the race day's look keeps between loads of the ride scene.
struct DragAssets {
    std::array<std::shared_ptr<Material>, gamelogic::kSkies> skies;
    std::shared_ptr<Sprite> lights[4];
    ClipPtr beep;
    ClipPtr go;
    std::shared_ptr<Material> suit = Material::create("enemysuit", Vec4(0.6f, 0.1f, 0.1f, 1));
    std::shared_ptr<Material> helmet = Material::create("enemyhelmet", Vec4(0.1f, 0.1f, 0.1f, 1));
    std::shared_ptr<Material> flame = Material::create("enemyflame", Vec4(0.4f, 0.6f, 1.0f, 0.9f));
    std::shared_ptr<Material> gold = Material::create("gold", Vec4(1.0f, 0.8f, 0.2f, 1));
    std::shared_ptr<Material> silver = Material::create("silver", Vec4(0.8f, 0.82f, 0.86f, 1));
    std::shared_ptr<Material> bronze = Material::create("bronze", Vec4(0.72f, 0.45f, 0.2f, 1));
    std::shared_ptr<Material> spark = Material::create("spark", Vec4(1.0f, 0.95f, 0.6f, 1));

    DragAssets() {
        makeSkies();
        lights[0] = discSprite("valo0", Vec4(0.15f, 0.15f, 0.15f, 1));
        lights[1] = discSprite("valo1", Vec4(1.0f, 0.1f, 0.05f, 1));
        lights[2] = discSprite("valo2", Vec4(1.0f, 0.85f, 0.05f, 1));
        lights[3] = discSprite("valo3", Vec4(0.1f, 1.0f, 0.2f, 1));
        beep = makeClip("startbeep", tone(880.0f, 0.18f));
        go = makeClip("startgo", tone(1320.0f, 0.5f));
        flame->shading = Shading::Unlit;
        flame->blend = Blend::Additive;
        spark->shading = Shading::Unlit;
        spark->blend = Blend::Additive;
    }

    void makeSkies() {
        // Skies 0 to 10 are daylight (the sun casts the shadows), 11 to 14 dusk and night.
        for (int i = 0; i < gamelogic::kSkies; ++i) {
            float t = static_cast<float>(i) / 10.0f;
            Vec4 zenith = i <= 10 ? Vec4(0.2f + 0.05f * t, 0.4f + 0.1f * t, 0.85f - 0.2f * t, 1)
                                  : Vec4(0.05f, 0.05f, 0.12f + 0.03f * static_cast<float>(i - 11), 1);
            Vec4 horizon = i <= 10 ? Vec4(0.75f + 0.2f * t, 0.8f, 0.9f - 0.3f * t, 1)
                                   : Vec4(0.5f - 0.1f * static_cast<float>(i - 11), 0.25f, 0.3f, 1);
            skies[static_cast<size_t>(i)] = Material::skyGradient("sky" + std::to_string(i), zenith, horizon,
                                                                  Vec4(0.3f, 0.32f, 0.25f, 1));
        }
    }
};

const DragAssets& assets() {
    static const DragAssets a;
    return a;
}

Object& button(World& world, std::string name, Transform& parent, Vec2 position, Vec2 size,
               std::string caption, std::vector<UiCall> calls, std::string captionName = "label",
               Vec4 colour = kButtonGrey) {
    Object& o = uiRect(world, name, parent, kCentre, position, size);
    o.addComponent<Image>().sprite = buttonSprite(name, colour);
    uiLabel(world, std::move(captionName), o.transform(), kCentre, Vec2(0), size, 28, std::move(caption));
    o.addComponent<Button>().onClick = std::move(calls);
    return o;
}

Image& panel(World& world, std::string name, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
             Vec4 colour = kHeatPanel) {
    auto& i = uiRect(world, name, parent, anchor, position, size).addComponent<Image>();
    i.colour = colour;
    i.raycastTarget = false;
    return i;
}

// ---- the strip ---------------------------------------------------------------------------------

void addStartAndFinish(World& world) {
    place(world, "spawnplace2", nullptr, Vec3(0, 0.9f, kOpponentLane));
    place(world, "spawnplace3", nullptr, Vec3(kQuarterMileAt, 0, 0));
    place(world, "spawnplace4", nullptr, Vec3(kMileAt, 0, 0));
    // The finish line: a white strip with a tall trigger over both lanes.
    auto white = Material::create("finishline", Vec4(0.95f, 0.95f, 0.95f, 1));
    Object& finish = shape(world, "maali", primitives::box(Vec3(1.0f, 0.01f, 6.0f)), white, nullptr,
                           Vec3(kEighthMileAt, 0.008f, 0));
    finish.setTag("maali");
    auto& box = finish.addComponent<BoxCollider>();
    box.size = Vec3(1.0f, 4.0f, 7.0f);
    box.center = Vec3(0, 2.0f, 0);
    box.isTrigger = true;
}

ParticleSystem& sparks(Object& o, const std::shared_ptr<Material>& m, float rate) {
    auto& p = o.addComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.rate = rate;
    p.startLifetime = 1.2f;
    p.startSpeed = 1.2f;
    p.startSize = 0.05f;
    p.spreadAngle = 60.0f;
    p.material = m;
    return p;
}

void addOpponent(World& world) {
    // Turned 90 degrees about y, as the referee's push expects; it floats just over its lane.
    Object& rider = place(world, "enemy", nullptr, Vec3(0, 0.9f, kOpponentLane), Vec3(0, 90, 0));
    auto& body = rider.addComponent<Rigidbody>();
    body.mass = kOpponentMass;
    body.useGravity = false;
    body.drag = 0.05f;
    body.constraints = FreezePositionY | FreezePositionZ | FreezeRotation;
    auto& hull = rider.addComponent<BoxCollider>();
    hull.size = Vec3(0.4f, 0.8f, 1.8f);
    hull.center = Vec3(0, 0.1f, 0);
    // Child 0: the visible rider and bike, facing back along the strip so a positive pitch lifts
    // the front; the bike is placed under "enemyplacee".
    Object& look = place(world, "enemylook", &rider.transform(), Vec3(0), Vec3(0, 180, 0));
    Transform* l = &look.transform();
    place(world, "enemyplacee", l, Vec3(0, 0, 1.0f));
    Object& man = place(world, "enemyrider", l, Vec3(0, -0.1f, 0.2f), Vec3(0, 180, 0));
    shape(world, "torso", primitives::capsule(0.13f, 0.62f, 12, 4), assets().suit, &man.transform(),
          Vec3(0, 0.3f, 0.08f), Vec3(28, 0, 0));
    shape(world, "helmet", primitives::sphere(0.13f, 16, 10), assets().helmet, &man.transform(),
          Vec3(0, 0.66f, 0.24f));
    Object& nitro = place(world, "nitrochild", &rider.transform(), Vec3(0, -0.2f, -0.9f), Vec3(0, 180, 0));
    Object& flame = place(world, "nitroflame", &nitro.transform(), Vec3(0));
    auto& p = sparks(flame, assets().flame, 80.0f);
    p.playOnAwake = true;
    p.startSize = 0.15f;
    p.startSpeed = 4.0f;
    p.spreadAngle = 10.0f;
    p.space = SimulationSpace::World;
    flame.setActive(false);

    auto& e = rider.addComponent<enemy>();
    for (size_t i = 0; i < dragRiders().size(); ++i) {
        const DragRider& d = dragRiders()[i];
        e.reactions[i] = d.reaction;
        e.maxspeeds[i] = d.maxspeed;
        e.accelerations[i] = d.acceleration;
        e.names[i] = d.name;
    }
    e.keulintahaaste = 1;
}

void addRaceDay(World& world, const BikePaint& paint) {
    auto& s = world.create("enemyspawn").addComponent<enemyspawn>();
    s.isgarage = 0;
    std::vector<OpponentBike> bikes;
    for (const DragRider& d : dragRiders())
        bikes.push_back({d.biketype, d.color, d.rims, d.motor, d.chasis, d.nitro, d.turbo});
    setOpponentBikes(s, bikes);
    s.specialpaint = paint.special;
}

void addReferee(World& world) {
    Object& o = world.require("gamelogic");
    o.addComponent<AudioSource>();
    auto& g = o.addComponent<gamelogic>();
    const DragAssets& a = assets();
    g.startsound1 = a.beep;
    g.startsound2 = a.go;
    g.valo0 = a.lights[0];
    g.valo1 = a.lights[1];
    g.valo2 = a.lights[2];
    g.valo3 = a.lights[3];
    g.cointext = "cointext";
    g.skyboxsun = a.skies;
    g.lightoff = world.require("warninglight").requireComponent<Image>().sprite;
}

// The two shadow lights the sky switches: the sun for daylight skies, the moon for the night.
void addSkyLights(World& world) {
    Transform& camera = world.require("Main Camera").transform();
    Object& sun = place(world, "sunshadow", &camera, Vec3(0), Vec3(50, -30, 0));
    auto& s = sun.addComponent<Light>();
    s.intensity = 0.25f;
    s.shadows = ShadowType::Soft;
    Object& moon = place(world, "moonshadow", &camera, Vec3(0), Vec3(60, 20, 0));
    auto& m = moon.addComponent<Light>();
    m.colour = Vec4(0.6f, 0.7f, 1.0f, 1);
    m.intensity = 0.2f;
    m.shadows = ShadowType::Soft;
}

// The trophies in front of the camera: child 0 holds the confetti, then the three cups.
void addTrophy(World& world) {
    Transform& camera = world.require("Main Camera").transform();
    // Right of the race-day table, which fills the middle of the screen.
    Object& stand = place(world, "voittoobjekti", &camera, Vec3(2.3f, -0.2f, 3.0f));
    Object& cups = place(world, "trophies", &stand.transform(), Vec3(0));
    cups.setActive(false);
    sparks(place(world, "confetti", &cups.transform(), Vec3(0, 0.6f, 0)), assets().spark, 60.0f);
    const std::shared_ptr<Material>* metals[] = {&assets().gold, &assets().silver, &assets().bronze};
    for (int i = 0; i < 3; ++i) {
        Object& cup = place(world, "trophy" + std::to_string(i + 1), &cups.transform(), Vec3(0));
        shape(world, "cup", primitives::cylinder(0.18f - 0.02f * static_cast<float>(i), 0.3f, 16), *metals[i],
              &cup.transform(), Vec3(0, 0.15f, 0));
        shape(world, "foot", primitives::box(Vec3(0.3f, 0.08f, 0.3f)), *metals[i], &cup.transform(), Vec3(0));
        sparks(cup, assets().spark, 30.0f);
        cup.setActive(false);
    }
}

// ---- the screens -------------------------------------------------------------------------------

void addHeatScreen(World& world, Transform& canvas) {
    // The two name boards flank the start light, which hangs from the opponent's board: the free
    // ride's switch removes the boards, and the light goes with them.
    constexpr float kBoardX = 220.0f;
    constexpr Vec2 kBoard{250, 56};
    Image& opponent = panel(world, "namepohja", canvas, kTop, Vec2(kBoardX, -210), kBoard);
    uiLabel(world, "name1", opponent.transform(), kCentre, Vec2(0), kBoard, 28);
    auto& light = panel(world, "startlight112", opponent.transform(), kCentre, Vec2(-kBoardX, 0),
                        Vec2(110, 110), Vec4(1));
    light.sprite = assets().lights[0];
    panel(world, "namepohja2", canvas, kTop, Vec2(-kBoardX, -210), kBoard);
    uiLabel(world, "name3", world.require("namepohja2").transform(), kCentre, Vec2(0), kBoard, 28, "You");
    // The engine sign beside the warning lamp, which the lamp lights when the engine suffers.
    Image& fail =
        panel(world, "motorfail", canvas, kTopLeft, Vec2(250, -192), Vec2(70, 22), Vec4(0, 0, 0, 0.4f));
    uiLabel(world, "motorfailtext", fail.transform(), kCentre, Vec2(0), Vec2(70, 22), 14, "ENGINE");
    uiRect(world, "coinprefab2position", canvas, kCentre, Vec2(0, 190), Vec2(10, 10));
    Image& backdrop = panel(world, "imageobjekti", canvas, kCentre, Vec2(0, 230), Vec2(10, 10), Vec4(0));
    Image& shine = panel(world, "winnerbanner", backdrop.transform(), kCentre, Vec2(0), Vec2(520, 70),
                         Vec4(0.9f, 0.7f, 0.1f, 0.85f));
    uiLabel(world, "winnertext", shine.transform(), kCentre, Vec2(0), Vec2(520, 70), 40, "Podium!");
    shine.object().setActive(false);
}

void addScoreMenu(World& world, Transform& canvas) {
    // Shown at the start: its button starts the first heat; after each finish it shows the table.
    Object& menu = uiRect(world, "scoremenu", canvas, kCentre, Vec2(0, -10), Vec2(640, 360));
    Transform& m = menu.transform();
    Image& board = panel(world, "tulostaulu", m, kCentre, Vec2(0, 30), Vec2(620, 340));
    Transform& b = board.transform();
    uiLabel(world, "menuinfoa2", b, kTop, Vec2(0, -26), Vec2(600, 40), 30, "Noob Series");
    uiLabel(world, "scoreinfoa", b, kCentre, Vec2(-90, 10), Vec2(380, 200), 24);
    uiLabel(world, "scoreinfoa2", b, kCentre, Vec2(200, 10), Vec2(80, 200), 24);
    uiLabel(world, "scoreinfoa3", b, kCentre, Vec2(0, -135), Vec2(600, 80), 22);
    button(world, "nextroundbutton", m, Vec2(-135, -190), Vec2(240, 70), "Race!",
           {UiCall::onNamed("gamelogic", "starttii")});
    button(world, "restartbutton2", m, Vec2(135, -190), Vec2(240, 70), "Restart",
           {UiCall::onNamed("restart", "restart2")}, "menurestarttext22");
}

// ---- the restart's controls in the pause and end menu ------------------------------------------

/// Where a hidden panel of the menu waits.
constexpr Vec3 kParked{9990.0f, 0.0f, 0.0f};
/// Where the fuel controls show: low on the left, under the track buttons and above the menu's
/// bottom row.
constexpr Vec2 kFuelAt{-400, -150};

// The refill window asks to fill the tank; filling sends it away and shows the gas counter's
// buttons at the restart's `gasposition`.
void addFuelControls(World& world, Transform& menu, restart& r) {
    Image& window = panel(world, "refillwindow", menu, kCentre, kFuelAt, Vec2(440, 110));
    uiLabel(world, "refilltext", window.transform(), kCentre, Vec2(-105, 32), Vec2(200, 36), 22, "Fuel tank");
    addRefillVideoOffer(world, window.transform());
    button(world, "fillbutton", window.transform(), Vec2(-105, -20), Vec2(200, 56), "Fill up",
           {UiCall::onNamed("restart", "fill5")});
    // A small tank fills to half; chosen before the fill.
    button(world, "smalltankbutton", window.transform(), Vec2(105, -20), Vec2(200, 56), "Small tank",
           {UiCall::onNamed("restart", "isold")});
    Object& gas = uiRect(world, "gasbutton", menu, kCentre, kFuelAt, Vec2(300, 90));
    gas.transform().setLocalPosition(kParked);
    r.gasposition = Vec3(kFuelAt.x, kFuelAt.y, 0.0f);
    uiLabel(world, "gastext", gas.transform(), kCentre, Vec2(0), Vec2(80, 60), 26, "Fuel");
    button(world, "minusonebutton", gas.transform(), Vec2(-100, 0), Vec2(90, 70), "-1",
           {UiCall::onNamed("restart", "minusone")});
    button(world, "plusonebutton", gas.transform(), Vec2(100, 0), Vec2(90, 70), "+1",
           {UiCall::onNamed("restart", "plusone")});
}

// The eraser of the saved game answers only the confirmation panel's own button.
void addEraseControls(World& world, Transform& menu) {
    // Top middle, away from the buttons a rider presses in a hurry.
    button(world, "removeallbutton", menu, Vec2(0, 190), Vec2(250, 64), "Erase save",
           {UiCall::onNamed("restart", "askremoveall")}, "label", kEraseRed);
    // Last of the menu's children, so it lies over the rest while it asks.
    Image& ask = panel(world, "removeallmenu", menu, kCentre, Vec2(0), Vec2(560, 340),
                       Vec4(0.15f, 0.04f, 0.04f, 0.97f));
    ask.raycastTarget = true;
    ask.transform().setLocalPosition(EraseConfirmation::kHiddenPanel);
    uiLabel(world, "removeallquestion", ask.transform(), kCentre, Vec2(0, 70), Vec2(520, 120), 28,
            "Erase the whole saved game?\nCoins, bikes, parts and records are lost.");
    button(world, "removeallyes", ask.transform(), Vec2(-130, -90), Vec2(220, 70), "Erase",
           {UiCall::onNamed("restart", "removeall")}, "label", kEraseRed);
    button(world, "removeallno", ask.transform(), Vec2(130, -90), Vec2(220, 70), "Keep",
           {UiCall::onNamed("restart", "cancelremoveall")});
}

void addRestartControls(World& world) {
    restart& r = world.create("restart").addComponent<restart>();
    Transform& menu = world.require("gamemenu").transform();
    addFuelControls(world, menu, r);
    addEraseControls(world, menu);
}

void addLoadingScreen(World& world, Transform& canvas) {
    Object& screen = uiRect(world, "loadingscreen", canvas, kCentre, Vec2(0), Vec2(4000, 3000));
    screen.addComponent<Image>().colour = Vec4(0.02f, 0.02f, 0.04f, 1);
    uiLabel(world, "loadingtext", screen.transform(), kCentre, Vec2(0), Vec2(400, 60), 36, "Loading...");
}

} // namespace

void addDragHeat(World& world, const BikePaint& paint) {
    addStartAndFinish(world);
    addOpponent(world);
    addRaceDay(world, paint);
    addReferee(world);
    addSkyLights(world);
    addTrophy(world);
    Transform& canvas = world.require("Canvas").transform();
    addHeatScreen(world, canvas);
    addScoreMenu(world, canvas);
    // The pause and end menu lies over the race's boards and panels; the loading screen over everything.
    world.require("gamemenu").transform().setSiblingIndex(canvas.childCount() - 1);
    addRestartControls(world);
    addLoadingScreen(world, canvas);
}

} // namespace ks::content
