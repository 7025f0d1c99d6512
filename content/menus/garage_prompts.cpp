/*
 * Assembles small garage menus out of labelled panels and buttons, and starts the music. The
 * social pop-up is only registered as a template; the daily bonus holds that template's name, so
 * both use one constant. The other prompts are built straight onto the canvas, and their order
 * there decides which is drawn on top. Buttons mostly call the game component on their own panel,
 * so a panel's component is found through the object and not by a global name.
 */
#include "content/menus/garage_prompts.h"

#include <array>

#include "content/common/anchors.h"
#include "content/data/colours.h"
#include "content/garage/garage_ui.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/menus/dailybonus.h"
#include "game/menus/move.h"
#include "game/menus/musat.h"
#include "game/menus/mutesound.h"
#include "game/menus/rate.h"
#include "game/menus/socialmainos.h"
#include "game/menus/sykkii3.h"

namespace ks::content {

namespace {

constexpr const char* kSocialTemplate = "socialmainos";
/// Where the rating prompt waits until its start shows it.
constexpr Vec3 kPromptHidden{9990, 0, 0};

/// Three loops of four seconds, each its own tempo, key and chords.
constexpr std::array<synth::MusicLoop, 3> kTracks{{
    {.bpm = 120.0f, .bars = 2, .rootHz = 110.0f, .amplitude = 0.45f, .seed = 3},
    {.bpm = 96.0f, .bars = 2, .rootHz = 98.0f, .amplitude = 0.45f, .seed = 7},
    {.bpm = 144.0f, .bars = 2, .rootHz = 130.8f, .amplitude = 0.4f, .seed = 11},
}};

/// Made on the first garage visit of a run and kept for the run.
const std::array<ClipPtr, 3>& musicClips() {
    // A function-local static is initialised on the first call only, so the loops are synthesised
    // once and later garage visits get the same clip pointers.
    static const std::array<ClipPtr, 3> clips{synth::musicLoop("musa1", kTracks[0]),
                                              synth::musicLoop("musa2", kTracks[1]),
                                              synth::musicLoop("musa3", kTracks[2])};
    return clips;
}

// Created with no parent, unlike the panels on the canvas. Both buttons target this very object,
// so each copy made from the template opens or closes itself.
Object& socialPopup(World& world) {
    Object& p = world.create(kSocialTemplate);
    RectTransform::ensure(p).place(kCentre, kCentre, kCentre, Vec2(560, 300));
    p.addComponent<Image>().colour = Vec4(0.08f, 0.16f, 0.3f, 0.97f);
    p.addComponent<socialmainos>();
    garageLabel(world, "title", p.transform(), {Vec2(0.5f, 1), Vec2(0, -36), Vec2(520, 44)}, 30,
                "Join the riders!", kGold);
    garageLabel(world, "socialtext", p.transform(), {kCentre, Vec2(0, 20), Vec2(520, 100)}, 22,
                "Meet other riders, share your best times\nand hear first of new bikes.");
    garageButton(world, "socialbutton", p.transform(), {Vec2(0.5f, 0), Vec2(0, 50), Vec2(220, 58)}, "Visit",
                 UiCall::on(p, "openaddress"), kGoGreen);
    garageButton(world, "socialclose", p.transform(), {Vec2(1, 1), Vec2(-28, -24), Vec2(44, 40)}, "X",
                 UiCall::on(p, "closee"), kDangerRed);
    return p;
}

void ratePrompt(World& world, Transform& canvas) {
    Object& p = garagePanel(world, "ratemenu", canvas, {kCentre, Vec2(0), Vec2(540, 280)},
                            Vec4(0.1f, 0.1f, 0.14f, 0.97f));
    // The panel is laid out at the centre and then shifted, so the hidden position has to be set
    // after the placing.
    p.transform().setLocalPosition(kPromptHidden);
    p.addComponent<rate>();
    garageLabel(world, "title", p.transform(), {Vec2(0.5f, 1), Vec2(0, -36), Vec2(500, 44)}, 30,
                "Enjoying the ride?", kGold);
    garageLabel(world, "ratetext", p.transform(), {kCentre, Vec2(0, 20), Vec2(500, 90)}, 22,
                "That was a lot of wheelies!\nTell others what you think of the game.");
    garageButton(world, "ratebutton", p.transform(), {Vec2(0.5f, 0), Vec2(-110, 50), Vec2(190, 58)}, "Rate",
                 UiCall::on(p, "openmylink"), kGoGreen);
    garageButton(world, "ratelater", p.transform(), {Vec2(0.5f, 0), Vec2(110, 50), Vec2(190, 58)}, "Not now",
                 UiCall::on(p, "killme"), kGarageButton);
}

// The hint's OK pulses until it is tapped.
void hintPanel(World& world, Transform& canvas) {
    Object& p =
        garagePanel(world, "hintpanel", canvas, {kTopRight, Vec2(-180, -440), Vec2(330, 190)}, kGaragePanel);
    p.addComponent<move>();
    drawUnder(world, p.transform(), kGarageWindows);
    garageLabel(
        world, "hinttext", p.transform(), {kCentre, Vec2(0, 30), Vec2(310, 120)}, 19,
        "Drag the bike to turn it,\n< and > to see the others.\nParts, Paint and Upgrades\nmake it yours.");
    // Built with an empty call because its real calls need the button object, which exists only
    // once this returns.
    Object& ok = garageButton(world, "hintok", p.transform(), {Vec2(0.5f, 0), Vec2(0, 32), Vec2(120, 44)},
                              "OK", UiCall{}, kGoGreen);
    // Sits on the button and not on the panel, since "eisyki" below is called on the button's own
    // object.
    ok.addComponent<sykkii3>().sykkiii = 1;
    auto& button = *ok.getComponent<Button>();
    button.onClick.push_back(UiCall::on(ok, "eisyki"));
    // The panel's call is added after the button's, so in list order the button's component hears
    // the tap before the panel's does.
    button.onClick.push_back(UiCall::on(p, "clickme"));
}

void music(World& world) {
    const auto& clips = musicClips();
    auto& source = world.create("music").addComponent<AudioSource>();
    // The source starts out with the first loop, at half volume, and so has a clip before any
    // switch between the three.
    source.setClip(clips[0]);
    source.setLoop(true);
    source.setVolume(0.5f);
    // Placed on the same object as the audio source, with all three clips handed over so that none
    // has to be made again.
    auto& m = source.object().addComponent<musat>();
    m.musa1 = clips[0];
    m.musa2 = clips[1];
    m.musa3 = clips[2];
}

} // namespace

void registerSocialPopup(World& world) {
    // The builder uses the world it is handed and captures nothing, so the template keeps no
    // reference to the world it was registered in.
    world.registerTemplate(kSocialTemplate, [](World& w) -> Object& { return socialPopup(w); });
}

void buildMuteButton(World& world, Transform& panel, UiPlace at) {
    Object& b = garageButton(world, "mutebutton", panel, at, "Mute: Off", UiCall{}, kGarageButton);
    b.addComponent<mutesound>();
    // Added afterwards because the call targets the button itself, where the mute component sits.
    b.getComponent<Button>()->onClick.push_back(UiCall::on(b, "changevoice"));
}

void buildDailyBonus(World& world) {
    // Stores the template's name, not an object: no pop-up exists until one is made from the
    // template. The name must stay the one used at registration.
    world.create("dailybonus").addComponent<dailybonus>().socialmainos = kSocialTemplate;
}

void buildGaragePrompts(World& world, Transform& canvas) {
    hintPanel(world, canvas);
    // Last on the canvas: drawn over the other panels when it shows.
    ratePrompt(world, canvas);
    music(world);
}

} // namespace ks::content
