/*
 * Drives buttons, toggles, sliders and event triggers with simulated touches and checks which
 * bound calls reach a receiver object. The helpers build a control under one canvas, a test binds
 * UiCall entries to the receiver, and touches go in through tap, down, move and up or straight
 * through PointerTarget. The receiver keeps its calls as strings, so both their order and their
 * arguments are compared. Taps aim at (400, 300), the middle of the screen, where a control
 * without an offset sits. A destroyed object is freed at the end of a frame, so a frame follows
 * each destroy.
 */
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace ks::test {
namespace {

using Strings = std::vector<std::string>;

// Both references are member initialisers, so the canvas and the receiver exist before a test body
// runs.
struct Controls : UiFixture {
    Object& root = canvas();
    Receiver& bike = receiver("bike");

    // The Button goes on the object that already has an Image: that graphic is what a touch hits
    // and what the button tints.
    Button& button(const std::string& name, Vec2 size = {100, 50}, Vec2 at = {0, 0}) {
        Object& o = image(name, root, size, at);
        return o.addComponent<Button>();
    }
    // The value starts at the low end, so a recorded call means the value really changed. The
    // binding carries no argument of its own; the slider hands over its new value, as in "gas
    // 3.000000".
    Slider& slider(float lo, float hi, bool whole) {
        Object& o = image("slider", root, {200, 20});
        auto& s = o.addComponent<Slider>();
        s.minValue = lo;
        s.maxValue = hi;
        s.wholeNumbers = whole;
        s.value = lo;
        s.onValueChanged.push_back(UiCall::on(bike.object(), "gas"));
        return s;
    }
};

TEST_F(Controls, ButtonClickRunsItsBindingsWithTheirArguments) {
    Button& b = button("ok");
    // on() binds the object itself, while onNamed() finds its target by name. The calls run in the
    // order they were pushed, and the entry without a target must not disturb the four before it.
    b.onClick.push_back(UiCall::on(bike.object(), "ping"));
    b.onClick.push_back(UiCall::onNamed("bike", "gas", 1.0f));
    b.onClick.push_back(UiCall::onNamed("bike", "flag", true));
    b.onClick.push_back(UiCall::onNamed("bike", "named", std::string("x")));
    b.onClick.push_back(UiCall::onNamed("nobody", "ping")); // logged, skipped
    tap({400, 300});
    EXPECT_EQ(bike.calls, (Strings{"ping", "gas 1.000000", "flag on", "named x"}));
}

TEST_F(Controls, ClickNeedsPressAndReleaseOnTheButton) {
    Button& b = button("ok");
    b.onClick.push_back(UiCall::on(bike.object(), "ping"));
    down({400, 300});
    // The pressed state and its tint must show while the finger is still down, before any click.
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(b.object().getComponent<Image>()->tint, b.pressedColour);
    move({700, 500});
    up();
    EXPECT_TRUE(bike.calls.empty()); // released elsewhere
    down({700, 500});
    move({400, 300});
    up();
    EXPECT_TRUE(bike.calls.empty()); // went down elsewhere
    // A button that is not interactable swallows the tap and shows its disabled tint; switching it
    // back on is enough to make it click again.
    b.interactable = false;
    tap({400, 300});
    EXPECT_TRUE(bike.calls.empty());
    EXPECT_EQ(b.object().getComponent<Image>()->tint, b.disabledColour);
    b.interactable = true;
    tap({400, 300});
    // Exactly one call: none of the three failed attempts above may be kept and delivered late.
    EXPECT_EQ(bike.calls, Strings{"ping"});
}

TEST_F(Controls, TapWithinOneFrameStillClicks) {
    Button& b = button("ok");
    b.onClick.push_back(UiCall::on(bike.object(), "ping"));
    // Press and release both arrive before the one frame runs, so the UI cannot rely on seeing the
    // pointer down at a frame boundary.
    input.pointerDown(0, {400, 300});
    input.pointerUp(0);
    frame();
    EXPECT_EQ(bike.calls, Strings{"ping"});
}

TEST_F(Controls, TouchGoesToTheControlAboveTheHitGraphic) {
    Button& b = button("ok");
    b.onClick.push_back(UiCall::on(bike.object(), "ping"));
    // The label is a child, so it lies in front of the button's image but handles no touches
    // itself. The touch has to climb from the hit graphic to the Button on the parent.
    Object& label = world.create("label", &b.transform());
    label.addComponent<Text>().text = "OK";
    tap({400, 300});
    EXPECT_EQ(bike.calls, Strings{"ping"});
}

TEST_F(Controls, EventTriggerCallsOnDownAndUpWhereverTheFingerEnds) {
    Object& pedal = image("gasbutton", root, {100, 100});
    auto& t = pedal.addComponent<EventTrigger>();
    // Down and up entries are interleaved on purpose: each event runs just its own entries, in the
    // order they were added. The release belongs to the object that took the press, so the
    // throttle returns to 0 even when the finger ends elsewhere.
    t.add(EventTrigger::When::PointerDown, UiCall::on(bike.object(), "gas", 1.0f))
        .add(EventTrigger::When::PointerUp, UiCall::on(bike.object(), "gas", 0.0f))
        .add(EventTrigger::When::PointerDown, UiCall::on(bike.object(), "flag", true))
        .add(EventTrigger::When::PointerUp, UiCall::on(bike.object(), "ping"));
    down({400, 300});
    EXPECT_EQ(bike.calls, (Strings{"gas 1.000000", "flag on"}));
    move({10, 10}); // the thumb slides off the pedal
    up();
    EXPECT_EQ(bike.calls, (Strings{"gas 1.000000", "flag on", "gas 0.000000", "ping"}));
}

TEST_F(Controls, PressesByNameActLikeTouches) {
    Object& pedal = image("gasbutton", root, {100, 100}, {-300, -200});
    auto& t = pedal.addComponent<EventTrigger>();
    t.add(EventTrigger::When::PointerDown, UiCall::on(bike.object(), "gas", 1.0f))
        .add(EventTrigger::When::PointerUp, UiCall::on(bike.object(), "gas", 0.0f));
    Button& b = button("ok");
    b.onClick.push_back(UiCall::on(bike.object(), "ping"));
    Slider& s = slider(0, 10, true);
    s.transform().setLocalPosition({0, 200, 0});

    // The calls go through the PointerTarget base, without a pointer position or a hit test.
    PointerTarget& pedalTarget = t;
    pedalTarget.pointerDown();
    pedalTarget.pointerUp();
    PointerTarget& buttonTarget = b;
    buttonTarget.pointerDown();
    buttonTarget.pointerUp(); // press and release click, as a finger would
    // Besides clicking nothing, this stray release ends the earlier tap. Without it the
    // pointerClick below would count as the report of that same tap and add no second "ping".
    buttonTarget.pointerUp(); // a release without a press does not
    buttonTarget.pointerClick();
    // The centre of the range 0 to 10 is 5, which differs from the starting 0, so the handler is
    // called with 5.
    static_cast<PointerTarget&>(s).pointerClick(); // a touch at the slider's centre
    EXPECT_EQ(bike.calls, (Strings{"gas 1.000000", "gas 0.000000", "ping", "ping", "gas 5.000000"}));

    // A button that is not interactable and one that is disabled must both ignore a click by name,
    // so the count stays at five.
    b.interactable = false;
    buttonTarget.pointerClick();
    b.interactable = true;
    b.setEnabled(false);
    buttonTarget.pointerClick();
    EXPECT_EQ(bike.calls.size(), 5u);
}

TEST_F(Controls, ATapByNameReportedAsDownUpAndClickClicksOnce) {
    // Each step is a call by name; "frame" runs a frame between them.
    struct Case {
        Strings steps;
        int clicks;
    };
    // A click right after a press and release is absorbed once, as part of the same tap. In down,
    // up, click, click the release clicks, the first click is absorbed and the second counts,
    // which makes 2.
    const Case cases[] = {
        {{"down", "up", "click"}, 1}, // one tap as a pointer reports it
        {{"click"}, 1},
        {{"click", "click"}, 2},
        {{"down", "up", "frame", "click"}, 2}, // a click in a later frame is another tap
        {{"down", "up", "click", "click"}, 2},
        {{"up", "click"}, 1}, // a release without a press clicked nothing
    };
    int caseNo = 0;
    for (const Case& c : cases) {
        // Each case gets new controls, so no press or absorbed click carries over from the case
        // before.
        Object& holder = image("tap" + std::to_string(caseNo++), root, {100, 50});
        Button& b = holder.addComponent<Button>();
        b.onClick.push_back(UiCall::on(bike.object(), "ping"));
        auto& toggle = image("toggle", holder, {20, 20}).addComponent<Toggle>();
        auto& trigger = image("trigger", holder, {20, 20}).addComponent<EventTrigger>();
        trigger.add(EventTrigger::When::PointerClick,
                    UiCall::on(bike.object(), "named", std::string("trigger")));
        bike.calls.clear();
        // The vector's type is spelled out because the three pointers have different types, which
        // a bare braced list could not deduce. One target goes through all the steps before the
        // next one starts.
        for (PointerTarget* t : std::vector<PointerTarget*>{&b, &toggle, &trigger})
            for (const std::string& step : c.steps)
                if (step == "down")
                    t->pointerDown();
                else if (step == "up")
                    t->pointerUp();
                else if (step == "click")
                    t->pointerClick();
                else
                    frame();
        std::string steps;
        for (const std::string& step : c.steps)
            steps += step + " ";
        EXPECT_EQ(std::count(bike.calls.begin(), bike.calls.end(), "ping"), c.clicks) << steps;
        EXPECT_EQ(std::count(bike.calls.begin(), bike.calls.end(), "named trigger"), c.clicks) << steps;
        // The toggle starts on, so an even number of clicks leaves it on: 2 clicks give true, 1
        // gives false.
        EXPECT_EQ(toggle.isOn, c.clicks % 2 == 0) << steps << "(the toggle flips once a click)";
        world.destroy(holder);
        frame();
    }
}

TEST_F(Controls, SliderClampsAndRoundsWithoutCallingTheHandler) {
    struct Case {
        float lo, hi;
        bool whole;
        float set, expected;
    };
    // Covers values inside, above and below the range, rounding both ways (3.4 to 3, 3.6 to 4), an
    // empty range that can give just 5, and a range whose ends are swapped.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1.0f}, {0, 1, false, -2.0f, 0.0f},
        {0, 10, true, 3.4f, 3.0f},   {0, 10, true, 3.6f, 4.0f}, {0, 10, true, 12.0f, 10.0f},
        {5, 5, false, 9.0f, 5.0f},   {1, 0, false, 0.5f, 0.5f},
    };
    for (const Case& k : cases) {
        Slider& s = slider(k.lo, k.hi, k.whole);
        s.setValue(k.set);
        EXPECT_FLOAT_EQ(s.value, k.expected);
        s.value = k.set; // written straight from code: sanitised at the next layout
        frame();
        EXPECT_FLOAT_EQ(s.value, k.expected);
        world.destroy(s.object());
        frame();
    }
    // Neither setValue nor the correction at layout counts as a player's change, so the handler
    // stays silent through all cases.
    EXPECT_TRUE(bike.calls.empty());
}

TEST_F(Controls, PlayerTouchAndDragOnTheSliderCallTheHandler) {
    Slider& s = slider(0, 10, true);
    Object& area = rect("area", s.object(), {0, 0}, {0, 0}, {0, 0});
    area.getComponent<RectTransform>()->stretch();
    Object& knob = image("knob", area, {10, 20});
    s.handleRect = Handle<RectTransform>(knob.getComponent<RectTransform>());
    frame();
    down({300, 300});                // the left end
    EXPECT_TRUE(bike.calls.empty()); // already 0: no change, no call
    // The slider spans x 300 to 500, so 360 is 60 / 200 of the way: 0.3 * 10 = 3. At 361 the raw
    // value is 3.05, which rounds to 3 again, and 600 lies past the right end and clamps to 10.
    move({360, 300});
    move({361, 300}); // still 3 after rounding: no second call
    move({600, 300});
    up();
    EXPECT_EQ(bike.calls, (Strings{"gas 3.000000", "gas 10.000000"}));
    EXPECT_FLOAT_EQ(s.value, 10.0f);
    // The knob is placed during layout, so its position can be read after a frame. Value 10 puts
    // it at x 500, and value 5 at 400.
    frame();
    EXPECT_NEAR(knob.getComponent<RectTransform>()->screenRect().origin.x, 500.0f, 0.01f);
    s.setValue(5);
    frame();
    EXPECT_NEAR(knob.getComponent<RectTransform>()->screenRect().origin.x, 400.0f, 0.01f);
    EXPECT_EQ(bike.calls.size(), 2u);
}

TEST_F(Controls, ToggleFlipsOnlyByThePlayersTap) {
    Object& o = image("sound", root, {50, 50});
    auto& t = o.addComponent<Toggle>();
    Object& mark = image("mark", o, {40, 40});
    t.graphic = Handle<Graphic>(mark.getComponent<Image>());
    t.onValueChanged.push_back(UiCall::on(bike.object(), "flag"));
    tap({400, 300});
    EXPECT_FALSE(t.isOn);
    EXPECT_EQ(mark.getComponent<Image>()->tint.a, 0.0f);
    // Setting isOn from code changes the mark's alpha at the next frame but makes no call. Both
    // taps therefore start from on, and both report "flag off".
    t.isOn = true;
    frame();
    EXPECT_EQ(mark.getComponent<Image>()->tint.a, 1.0f);
    tap({400, 300});
    EXPECT_EQ(bike.calls, (Strings{"flag off", "flag off"}));
}

TEST_F(Controls, DeadBindingTargetIsSkipped) {
    Button& b = button("ok");
    Receiver& gone = receiver("gone");
    b.onClick.push_back(UiCall::on(gone.object(), "ping"));
    world.destroy(gone.object());
    // The frame frees the old object before another takes its name, so a binding that looked up
    // the name would wrongly find the new one.
    frame();
    receiver("gone"); // a new object of that name is not the bound one
    tap({400, 300});
    EXPECT_TRUE(world.find("gone")->getComponent<Receiver>()->calls.empty());
}

} // namespace
} // namespace ks::test
