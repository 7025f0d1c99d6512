/*
 * Runs the showroom: it holds the index of the bike on the turntable, rebuilds the model when that
 * index changes, and turns touches into camera moves. start takes the saved index and shows that
 * bike through activate, which browsing uses as well. Other garage components read `mopo` from
 * here to learn which bike is on show. In each frame one finger turns the camera pivot, two
 * fingers zoom, and the wheel zooms while nothing touches the screen.
 */
#include "game/garage/showroom/rendercamera.h"

#include <cmath>

#include "engine/audio/audio_listener.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/common/coin_format.h"
#include "game/common/ranges.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/parts/saveparts.h"
#include "game/garage/stats/rendertiedot.h"

namespace ks {

namespace {

constexpr Vec3 kParked{9990, 150, 0};
constexpr Vec3 kParkedFar{99990, 150, 0};
/// Where the camera pivot stands for the showroom's normal view.
constexpr Vec3 kNormalView{0.13f, -4.8f, 40.31f};
/// The shown bike stands this far above "renderplace", turned to face along +x.
constexpr Vec3 kAboveTurntable{0, 0.9f, 0};
constexpr Vec3 kBikeFacing{0, 90, 0};
constexpr float kCoinDelay = 1.0f;

} // namespace

void rendercamera::describe(Describe<rendercamera>& d) {
    d.name("rendercamera")
        .field("mopo", &rendercamera::mopo)
        .field("fp", &rendercamera::fp)
        .field("lp", &rendercamera::lp)
        .field("dragDistance", &rendercamera::dragDistance)
        .field("dragDistance2", &rendercamera::dragDistance2)
        .field("coins", &rendercamera::coins)
        .field("perspectiveZoomSpeed", &rendercamera::perspectiveZoomSpeed)
        .field("orthoZoomSpeed", &rendercamera::orthoZoomSpeed)
        .field("working", &rendercamera::working)
        .method("activate", &rendercamera::activate)
        .method("nextmopo", &rendercamera::nextmopo)
        .method("previousmopo", &rendercamera::previousmopo)
        .method("disable", &rendercamera::disable)
        .method("deletee", &rendercamera::deletee)
        .method("resettuness", &rendercamera::resettuness)
        .method("findparts", &rendercamera::findparts);
}

void rendercamera::start() {
    fitSliderPanel();
    applyMute();
    mopo = world().prefs().getInt("mopo");
    call("findparts");
    // The test is for the key's presence, not its value. firstVisit writes the key, so this runs
    // once, until deletee wipes the saved data.
    if (!world().prefs().hasKey("newplayergarages"))
        firstVisit();
    activate();
    showName();
}

void rendercamera::update() {
    Input* input = world().system<Input>();
    if (!input)
        return;
    // Three or more fingers do nothing. The wheel is scaled into a pinch distance so that both
    // share zoom.
    if (input->touchCount() == 1)
        drag();
    else if (input->touchCount() == 2)
        pinch();
    else if (input->touchCount() == 0 && input->wheelDelta() != 0.0f)
        zoom(-input->wheelDelta() * kWheelPinch);
}

void rendercamera::activate() {
    removeShownBikes();
    // The index picks a cell of mopoTemplates, so a bad saved value is stopped here. The old bike
    // is already gone by then and the turntable stays empty.
    if (mopo >= 0 && mopo < kBikeCount)
        makeShownBike();
    else
        log::warn("rendercamera: bike {} is out of range 0-17; no bike shown", mopo);
    loadColours();
}

void rendercamera::nextmopo() {
    // Browsing wraps round: after bike 17 comes bike 0, and previousmopo goes from 0 to 17.
    browse(mopo >= kBikeCount - 1 ? 0 : mopo + 1);
}

void rendercamera::previousmopo() {
    browse(mopo <= 0 ? kBikeCount - 1 : mopo - 1);
}

void rendercamera::disable() {
    removeShownBikes();
}

void rendercamera::deletee() {
    world().prefs().deleteAll();
}

void rendercamera::resettuness() {
    world().require(garage::kShownBike).requireComponent<rendertiedot>().resettunes();
}

void rendercamera::findparts() {
    startRoutine(showCoins());
}

// A 16:9 screen gets the colour editor's slider panel placed for it.
void rendercamera::fitSliderPanel() {
    // 16 / 9 is about 1.78 and falls between the bounds; 16:10 at 1.6 and 2:1 at 2.0 keep the
    // placement from the scene.
    float aspect = camera->aspect();
    if (aspect <= 1.7f || aspect >= 1.8f)
        return;
    Transform& panel = world().require(garage::kMainCamera).transform().child(0);
    panel.setLocalScale(Vec3(0.08f, 0.12f, 0.03f));
    panel.setLocalPosition(Vec3(-0.05f, 0.05f, 0.075f));
}

void rendercamera::applyMute() {
    if (world().prefs().getInt("ismuted") == 1)
        AudioListener::setVolume(world(), 0.0f);
}

void rendercamera::firstVisit() {
    garage::componentOn(world(), garage::kBikeSpawn, garage::kSpawnClass).call(garage::kFirstVisit);
    world().prefs().setInt("newplayergarages", 1);
    world().require(garage::kFirstTestDrive).transform().setLocalPosition(kParked);
    world().prefs().setInt("shadow", 1);
}

void rendercamera::showName() {
    garage::setText(world(), garage::kNameText, world().prefs().getString("myname"));
}

Routine rendercamera::showCoins() {
    co_await wait(kCoinDelay);
    // The balance is read after the wait, so a change made during that second is already in the
    // text.
    coins = world().prefs().getInt("coins");
    coinobject->requireComponent<Text>().text = formatCoins(coins, ZeroForm::Digit);
}

void rendercamera::removeShownBikes() {
    // Cleared first, so the list holds handles only to the objects removed in this round, not to
    // the bike built next.
    respawns.clear();
    for (Object* o : world().findAllWithTag(garage::kShowroomTag)) {
        respawns.emplace_back(*o);
        world().destroy(*o);
    }
}

void rendercamera::makeShownBike() {
    World& w = world();
    const Transform& canvas = w.require(garage::kCanvas).transform();
    Object& bike =
        w.instantiate(mopoTemplates[static_cast<std::size_t>(mopo)], canvas.position(), canvas.rotation());
    bike.transform().setPosition(transform().position() + kAboveTurntable);
    bike.transform().setLocalEulerAngles(kBikeFacing);
    // The other garage components look the bike up by this name, so it is set before checkstatus
    // runs.
    bike.setName(std::string(garage::kShownBike));
    bike.requireComponent<rendertiedot>().checkstatus();
}

// Also with no bike shown: the colour editor learns the index either way.
void rendercamera::loadColours() {
    Component& editor = garage::componentOn(world(), garage::kPaintButton, garage::kPaintClass);
    // A refused field stops here with an exception, since the colours would otherwise be loaded
    // for whichever bike the editor held before.
    if (!editor.setField(garage::kPaintBike, mopo))
        throw MissingObject("the colour editor has no moponumero");
    editor.call(garage::kLoadColours);
}

void rendercamera::browse(int next) {
    // A pending price belongs to a variant chosen on the bike now leaving, so it must not carry
    // over to the next one.
    world().require(garage::kPartsButton).requireComponent<saveparts>().prize = 0;
    garage::playSound(world(), garage::kButtonSound);
    mopo = next;
    activate();
    hidePanels();
}

void rendercamera::hidePanels() {
    World& w = world();
    w.require("paintmenu").transform().setLocalPosition(kParkedFar);
    for (const char* panel :
         {"partsmenu", "partsmenu2", "sellmenu", "upgradeskehys", "statspohja", "racepohja", "kustompohja"})
        w.require(panel).transform().setLocalPosition(kParked);
    w.require(garage::kMainCamera).transform().child(0).object().setActive(false);
    // Only the position goes back; the angles the player dragged the pivot to are kept.
    w.require(garage::kCameraPivot).transform().setPosition(kNormalView);
}

// The turn counts from where the touch began, in each frame in which it moves; only the lower left
// of the screen turns the view, and a touch that went down on a control never does.
void rendercamera::drag() {
    // update has already returned if there is no input system, so the pointer can be used without
    // a test; pinch relies on the same.
    Input& input = *world().system<Input>();
    Touch t = input.touch(0);
    if (t.phase == TouchPhase::Began) {
        // fp stays put until the next touch begins. Past the dead zone, a finger seen 30 and then
        // 40 pixels from its start turns the view by 70 pixels' worth in all.
        fp = lp = Vec3(t.position, 0);
        return;
    }
    if (t.phase != TouchPhase::Moved)
        return;
    lp = Vec3(t.position, 0);
    dragDistance = lp.x - fp.x;
    dragDistance2 = lp.y - fp.y;
    if (std::abs(dragDistance) <= kDragDeadZone && std::abs(dragDistance2) <= kDragDeadZone)
        return;
    // On a 1200 x 800 screen this is y below 400 and x below 800.
    bool lowerLeft = t.position.y < static_cast<float>(input.screenHeight() / 2) &&
                     t.position.x < static_cast<float>(input.screenWidth()) / 1.5f;
    UiSystem* ui = world().system<UiSystem>();
    bool onControl = ui && ui->pointerOverUi(t.fingerId);
    if (!lowerLeft || working != 1 || onControl)
        return;
    // Each frame turns about one axis only, the one with the longer drag; equal distances count as
    // pitch.
    if (std::abs(dragDistance) > std::abs(dragDistance2))
        yaw(dragDistance * kTurnPerPixel);
    else
        pitch(dragDistance2 * kTurnPerPixel);
}

void rendercamera::yaw(float degrees) {
    Transform& pivot = camerapivot->transform();
    Vec3 e = pivot.localEulerAngles();
    // Writing 0 for z keeps the view level however often it is turned.
    pivot.setLocalEulerAngles(Vec3(e.x, e.y + degrees, 0));
}

// A pitch beyond the allowed views snaps back to their edge.
void rendercamera::pitch(float degrees) {
    Transform& pivot = camerapivot->transform();
    Vec3 e = pivot.localEulerAngles();
    pivot.setLocalEulerAngles(Vec3(e.x + degrees, e.y, 0));
    e = pivot.localEulerAngles();
    // Angles near 360 stand for negative pitch. A pitch of 25 becomes 19, and 325, which is -35,
    // becomes 331, which is -29.
    if (e.x > 20.0f && e.x < 300.0f)
        e.x = 19.0f;
    if (e.x < 330.0f && e.x > 320.0f)
        e.x = 331.0f;
    pivot.setLocalEulerAngles(Vec3(e.x, e.y, 0));
}

void rendercamera::pinch() {
    Input& input = *world().system<Input>();
    Touch a = input.touch(0);
    Touch b = input.touch(1);
    // Taking each finger's last movement off its position gives the distance one frame earlier.
    // Fingers spreading from 100 to 120 pixels pass -20 to zoom, and fingers closing pass a
    // positive number.
    float before = glm::length((a.position - a.deltaPosition) - (b.position - b.deltaPosition));
    float now = glm::length(a.position - b.position);
    zoom(before - now);
}

void rendercamera::zoom(float closing) {
    Camera& cam = *camera;
    if (cam.orthographic) {
        // The floor of 0.1 keeps the view size above zero. This branch leaves the paint menu and
        // the slider panel alone.
        cam.orthographicSize = std::max(cam.orthographicSize + closing * orthoZoomSpeed, 0.1f);
        return;
    }
    cam.fieldOfView += closing * perspectiveZoomSpeed;
    // A perspective zoom also closes the paint menu and hides the slider panel, even when the
    // field of view is already at its limit.
    world().require("paintmenu").transform().setLocalPosition(kParkedFar);
    world().require(garage::kMainCamera).transform().child(0).object().setActive(false);
    // The sum is limited last: 88 degrees plus 5 makes 93 and ends at 90.
    cam.fieldOfView = std::clamp(cam.fieldOfView, 40.0f, 90.0f);
}

} // namespace ks
