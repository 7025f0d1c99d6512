#include "content/menus/video_overlay.h"

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "services/rewarded_video/video_overlay.h"

namespace ks::content {

namespace {

/// In front of every canvas of both scenes, and first to take a touch.
constexpr int kOverlayOrder = 1000;
/// The picture keeps the clip's 16:9 frame.
constexpr Vec2 kPictureSize{1120.0f, 630.0f};

/// The clip's sound, made at the first show of a run: a short jingle that loops under the picture.
ClipPtr jingle(ClipPtr& made) {
    if (!made)
        made = synth::musicLoop("rewardedvideojingle",
                                {.bpm = 132.0f, .bars = 2, .rootHz = 165.0f, .amplitude = 0.4f, .seed = 7});
    return made;
}

Object& buildOverlay(World& world, ClipPtr& sounds) {
    Object& root = world.create(kVideoOverlay);
    auto& canvas = root.addComponent<Canvas>();
    canvas.referenceResolution = Vec2(1280, 720);
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortOrder = kOverlayOrder;
    Transform& r = root.transform();
    // A black curtain over the whole screen takes every touch meant for what lies behind.
    Object& curtain = world.create("videocurtain", &r);
    RectTransform::ensure(curtain).stretch();
    curtain.addComponent<Image>().colour = Vec4(0, 0, 0, 1);
    Object& picture = uiRect(world, "videopicture", r, kCentre, Vec2(0, -10), kPictureSize);
    auto& image = picture.addComponent<RawImage>();
    image.raycastTarget = false;
    uiLabel(world, "videotitle", r, Vec2(0.5f, 1), Vec2(0, -20), Vec2(700, 36), 24, "Sponsored video");
    Object& clock = uiRect(world, "videocountdown", r, Vec2(0, 1), Vec2(60, -30), Vec2(56, 48));
    clock.addComponent<Image>().sprite = discSprite("videocountdown", Vec4(0, 0, 0, 0.6f));
    Text& seconds =
        uiLabel(world, "videocountdowntext", clock.transform(), kCentre, Vec2(0), Vec2(56, 48), 28);
    Object& skip = uiRect(world, "videoskipbutton", r, Vec2(1, 1), Vec2(-90, -30), Vec2(150, 48));
    skip.addComponent<Image>().sprite = buttonSprite("videoskipbutton", Vec4(0.15f, 0.15f, 0.18f, 0.85f));
    uiLabel(world, "label", skip.transform(), kCentre, Vec2(0), Vec2(150, 48), 24, "Skip >");
    auto& sound = root.addComponent<AudioSource>();
    sound.setClip(jingle(sounds));
    sound.setLoop(true);
    sound.setPlayOnAwake(true);
    auto& player = root.addComponent<VideoOverlay>();
    player.countdown = Handle<Text>(seconds);
    player.picture = Handle<RawImage>(image);
    player.sound = Handle<AudioSource>(sound);
    skip.addComponent<Button>().onClick.push_back(UiCall::on(root, "skip"));
    return root;
}

} // namespace

void registerVideoOverlay(World& world) {
    auto sound = std::make_shared<ClipPtr>();
    world.registerTemplate(kVideoOverlay, [sound](World& w) -> Object& { return buildOverlay(w, *sound); });
}

} // namespace ks::content
