/*
 * Builds the demo scene's screen overlay and gives it sound. One canvas is made first and handed
 * to a helper for each control, and the helpers share small builders for anchored rects, stretched
 * labels and coloured panels. The controls reach the scene by object name: the horn button calls
 * the object that the sound set-up creates under the bike, and the slider calls the exhaust. The
 * sound set-up also needs the main camera to exist already, because the listener goes on it.
 */
#include "tests/support/demo/demo_ui.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/synth.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace ks::content {
namespace {

/// A rect under `parent` anchored at `anchor` (fractions of the parent), its pivot there too.
Object& rect(World& world, const std::string& name, Object& parent, Vec2 anchor, Vec2 size, Vec2 at) {
    Object& o = world.create(name, &parent.transform());
    // The pivot equals the anchor, so a rect grows inward from its corner. At anchor (1, 0) with
    // offset (-24, 24), a 180 by 60 rect keeps its lower right corner 24 left of and 24 above the
    // parent's.
    RectTransform::ensure(o).place(anchor, anchor, anchor, size);
    o.transform().setLocalPosition(Vec3(at, 0));
    return o;
}

Text& label(World& world, const std::string& name, Object& parent, const std::string& text, int size,
            Vec4 colour, TextAnchor alignment = TextAnchor::MiddleCenter) {
    Object& o = world.create(name, &parent.transform());
    // The label fills its parent, so the parent's rect alone decides where the text sits.
    RectTransform::ensure(o).stretch();
    auto& t = o.addComponent<Text>();
    t.text = text;
    t.fontSize = size;
    t.colour = colour;
    t.alignment = alignment;
    // Text lies over its control, so it must not take the pointer from the button, slider or field
    // beneath.
    t.raycastTarget = false;
    return t;
}

// Returns the image so that a caller can adjust it further, as the slider's fill does.
Image& panel(Object& o, Vec4 colour) {
    auto& image = o.addComponent<Image>();
    image.colour = colour;
    return image;
}

void addTitle(World& world, Object& canvas) {
    Object& title = rect(world, "title", canvas, Vec2(0, 1), Vec2(600, 50), Vec2(24, -16));
    label(world, "titletext", title, "Kickstand engine demo", 32, Vec4(1, 1, 1, 1), TextAnchor::UpperLeft);
    Object& hint = rect(world, "hint", canvas, Vec2(0, 1), Vec2(600, 30), Vec2(24, -60));
    label(world, "hinttext", hint, "Lights, shadows, sky, particles, UI and sound", 18,
          Vec4(0.1f, 0.1f, 0.2f, 1), TextAnchor::UpperLeft);
}

void addHornButton(World& world, Object& canvas) {
    Object& o = rect(world, "hornbutton", canvas, Vec2(1, 0), Vec2(180, 60), Vec2(-24, 24));
    panel(o, Vec4(0.95f, 0.75f, 0.1f, 1));
    auto& button = o.addComponent<Button>();
    // The target is the object "horn" made in addDemoSound; a rename there must be repeated here.
    button.onClick.push_back(UiCall::onNamed("horn", "play"));
    label(world, "horntext", o, "Horn", 26, Vec4(0.1f, 0.1f, 0.1f, 1));
}

void addSmokeSlider(World& world, Object& canvas) {
    Object& o = rect(world, "smokeslider", canvas, Vec2(1, 0), Vec2(260, 24), Vec2(-24, 110));
    panel(o, Vec4(0.2f, 0.2f, 0.25f, 0.8f));
    auto& slider = o.addComponent<Slider>();
    slider.minValue = 0.0f;
    slider.maxValue = 120.0f;
    // Starts a third of the way along: 40 of 120.
    slider.value = 40.0f;
    Object& fill = world.create("fill", &o.transform());
    RectTransform& fillRect = RectTransform::ensure(fill);
    fillRect.stretch();
    panel(fill, Vec4(0.8f, 0.8f, 0.85f, 1)).raycastTarget = false;
    slider.fillRect = Handle<RectTransform>(fillRect);
    slider.onValueChanged.push_back(UiCall::onNamed("exhaust", "setRate"));
    // Both rects grow upward from their offsets: the slider covers 110 to 134, so the caption at
    // 136 clears it by 2.
    Object& caption = rect(world, "smokecaption", canvas, Vec2(1, 0), Vec2(260, 24), Vec2(-24, 136));
    label(world, "smoketext", caption, "Exhaust smoke", 18, Vec4(1, 1, 1, 1), TextAnchor::LowerLeft);
}

void addNameField(World& world, Object& canvas) {
    Object& o = rect(world, "namefield", canvas, Vec2(0, 0), Vec2(300, 44), Vec2(24, 24));
    panel(o, Vec4(1, 1, 1, 0.9f));
    auto& field = o.addComponent<InputField>();
    field.characterLimit = 24;
    // The typed text and the placeholder are two labels stretched over the same rect.
    field.textComponent = Handle<Text>(label(world, "nametext", o, "", 22, Vec4(0.1f, 0.1f, 0.1f, 1)));
    field.placeholder =
        Handle<Text>(label(world, "nameplaceholder", o, "Rider name...", 22, Vec4(0.5f, 0.5f, 0.5f, 1)));
}

/// A second camera's picture of the bike, shown in a corner through a render texture.
void addPictureInPicture(World& world, Object& canvas) {
    auto picture = RenderTexture::create(256, 144, "demopicture");
    Object& cam = world.create("rendercamera");
    cam.transform().setPosition(Vec3(2.5f, 1.2f, -2.2f));
    // Aims from the camera's current position, so the position has to be set first.
    cam.transform().lookAt(Vec3(0.2f, 0.7f, 0));
    auto& c = cam.addComponent<Camera>();
    c.target = picture;
    c.clear = ClearMode::Colour;
    c.background = Vec4(0.15f, 0.15f, 0.2f, 1);
    // The frame is 8 larger than the picture each way, which leaves a white border of 4 on every
    // side.
    Object& frame = rect(world, "renderimage", canvas, Vec2(1, 1), Vec2(264, 152), Vec2(-20, -20));
    panel(frame, Vec4(1, 1, 1, 1));
    Object& image = rect(world, "renderpicture", frame, Vec2(0.5f, 0.5f), Vec2(256, 144), Vec2(0, 0));
    image.addComponent<RawImage>().texture = picture->texture();
}

} // namespace

void addDemoUi(World& world) {
    Object& canvas = world.create("Canvas");
    auto& c = canvas.addComponent<Canvas>();
    c.referenceResolution = Vec2(1280, 720);
    c.matchWidthOrHeight = 0.5f;
    addTitle(world, canvas);
    addHornButton(world, canvas);
    addSmokeSlider(world, canvas);
    addNameField(world, canvas);
    addPictureInPicture(world, canvas);
}

void addDemoSound(World& world, Object& bike) {
    auto& engine = bike.addComponent<AudioSource>();
    synth::EngineLoop note;
    note.firingHz = 38.0f;
    engine.setClip(synth::engineLoop("demoengine", note));
    engine.setLoop(true);
    engine.setVolume(0.4f);
    engine.setPlayOnAwake(true);
    // As a child of the bike, the horn moves with it.
    Object& horn = world.create("horn", &bike.transform());
    synth::Beep beep;
    beep.hz = 440.0f;
    beep.seconds = 0.4f;
    horn.addComponent<AudioSource>().setClip(synth::beep("demohorn", beep));
    world.require("Main Camera").addComponent<AudioListener>();
}

} // namespace ks::content
