/*
 * Checks the way from a script's text to input and control calls in a running world. parseScript
 * turns lines of time, verb and arguments into events, loadScript does the same from a file on
 * disk, and ScriptPlayer hands the events to a World as its clock reaches them. The parsing and
 * loading tests compare events or error messages. The player tests share a fixture that loads the
 * probe scene and keeps pointers to its probes, whose records are compared with what the script
 * asked for.
 */
#include "app/script.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_call.h"
#include "fixture.h"

namespace ks::app {
namespace {

using test::ButtonProbe;
using test::InputProbe;
using Verb = ScriptEvent::Verb;

// The fixed file name gives the expected messages below their ride.script prefix.
std::optional<Script> parse(const std::string& text, std::string& error) {
    return parseScript(text, "ride.script", error);
}

TEST(ScriptParse, ReadsEveryVerbAndSkipsCommentsAndBlankLines) {
    std::string error;
    // The layout is uneven on purpose of the check: a carriage return, leading and repeated
    // spaces, a space after a name and a last line without a newline must all be accepted.
    auto script = parse("# a ride\n"
                        "\n"
                        "0 touch 10 20.5\r\n"
                        "  0.5   drag 30 40\n"
                        "0.5 untouch\n"
                        "1 keydown right\n"
                        "1.25 keyup Right\n"
                        "2 key Space\n"
                        "3 press Main Camera \n"
                        "3 release gas\n"
                        "4 click sellbutton",
                        error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->events;
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[0].verb, Verb::Touch);
    EXPECT_EQ(e[0].position, Vec2(10.0f, 20.5f));
    EXPECT_EQ(e[0].line, 3);
    EXPECT_EQ(e[1].verb, Verb::Drag);
    EXPECT_EQ(e[1].time, 0.5f);
    EXPECT_EQ(e[2].verb, Verb::Untouch);
    // This event was written as right in lower case, so key names match whatever their case.
    EXPECT_EQ(e[3].key, Key::Right);
    EXPECT_EQ(e[4].verb, Verb::KeyUp);
    EXPECT_EQ(e[5].verb, Verb::Key);
    EXPECT_EQ(e[5].key, Key::Space);
    EXPECT_EQ(e[6].verb, Verb::Press);
    // A control's name runs to the end of the line: the space inside it stays and the one after it
    // is dropped.
    EXPECT_EQ(e[6].name, "Main Camera");
    EXPECT_EQ(e[7].verb, Verb::Release);
    EXPECT_EQ(e[8].verb, Verb::Click);
    EXPECT_EQ(e[8].name, "sellbutton");
    EXPECT_EQ(e[8].line, 11);
}

TEST(ScriptParse, RejectsABadLineWithFileLineAndReason) {
    struct Case {
        std::string text;
        std::string error;
    } cases[] = {
        {"0 touch 1 2\n1 jump", "ride.script:2: unknown verb 'jump'"},
        {"0 touch 1", "ride.script:1: touch takes 2 arguments (X Y), got 1 argument"},
        {"0 untouch 5", "ride.script:1: untouch takes no arguments, got 1 argument"},
        {"0 key", "ride.script:1: key takes 1 argument (KEY), got 0 arguments"},
        {"0 key A B", "ride.script:1: key takes 1 argument (KEY), got 2 arguments"},
        {"0 press", "ride.script:1: press takes 1 argument (NAME), got 0 arguments"},
        {"0 touch x 2", "ride.script:1: bad number 'x'"},
        {"0 drag 1 inf", "ride.script:1: bad number 'inf'"},
        {"soon key A", "ride.script:1: bad number 'soon'"},
        {"1s key A", "ride.script:1: bad number '1s'"},
        {"0 keydown Hyper", "ride.script:1: unknown key 'Hyper'"},
        {"-1 key A", "ride.script:1: time -1 is negative"},
        {"# c\n2 key A\n\n1 key B", "ride.script:4: time 1 goes back before the previous event's 2"},
        {"3", "ride.script:1: missing verb after the time"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

// A time may repeat but not go back. Order matters among equal times, because a keyup moved before
// its keydown would leave the key held.
TEST(ScriptParse, EqualTimesKeepTheirOrder) {
    std::string error;
    auto script = parse("1 keydown A\n1 keyup A\n1 keydown B", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events[1].verb, Verb::KeyUp);
    EXPECT_EQ(script->events[2].key, Key::B);
}

TEST(ScriptLoad, AnUnreadableFileIsAnError) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(loadScript((dir / "missing.script").string(), error));
    EXPECT_EQ(error,
              (dir / "missing.script").string() + ": cannot read the script: No such file or directory");
    EXPECT_FALSE(loadScript(dir.path().string(), error)) << "a folder is not a script";
}

TEST(ScriptLoad, OnlyARegularFileOfASaneSizeIsRead) {
    test::TempDir dir;
    // Opening a fifo for reading normally waits for a writer, and /dev/zero has no end, so the
    // loader must refuse both by their file type instead of trying to read them.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    {
        // The stream lives in its own block so that it is flushed and closed before loadScript
        // looks at the file's size.
        std::ofstream big(dir / "big.script", std::ios::binary);
        std::string line = "# padding padding padding padding padding padding padding padding padding\n";
        // The loop writes one line more than the number of whole lines that fit in 16 MB, so the
        // file ends just over the limit whatever the line's length.
        for (size_t n = 0; n <= (16u << 20) / line.size(); ++n)
            big << line;
    }
    struct Case {
        std::filesystem::path file;
        std::string reason;
    } cases[] = {
        {"/dev/zero", "it is not a regular file"},
        {dir / "fifo", "it is not a regular file"},
        {dir.path(), "it is a folder"},
        {dir / "big.script", "it is larger than 16 MB"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(loadScript(c.file.string(), error)) << c.file;
        EXPECT_EQ(error, c.file.string() + ": cannot read the script: " + c.reason);
    }
    test::writeFile(dir / "ok.script", "0.5 key Space\n");
    std::string error;
    auto script = loadScript((dir / "ok.script").string(), error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events.size(), 1u);
}

// The probe scene with the input system, stepped by the script as the run steps it.
struct ScriptPlayerTest : ::testing::Test {
    // The scene has to be registered before it is loaded, and the probes are looked up after its
    // first frame. That frame counts as frame 1 in the expected records.
    void SetUp() override {
        world.addSystem(std::make_unique<Input>());
        test::registerProbeScenes(world);
        world.loadSceneNow(0);
        // The scene's first frame starts its objects; input reaches it from the next one.
        world.frame(0.0f);
        probe = world.find("probe")->getComponent<InputProbe>();
        button = world.find("button")->getComponent<ButtonProbe>();
    }
    // Plays a text for a number of frames with a new player and a clock that starts at 0. A second
    // call in one test therefore counts its times from 0 again, while the world carries on from
    // where it was. A failed parse ends this helper, not the test that called it.
    void play(const std::string& text, int frames) {
        std::string error;
        auto script = parseScript(text, "t.script", error);
        ASSERT_TRUE(script) << error;
        ScriptPlayer player(std::move(*script));
        double time = 0.0;
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the feed, and the feed comes before the frame, so an event
            // due by the end of a frame is seen in that frame. As a float, 1/60 is rounded
            // slightly up, so six steps come to just over 0.1 and an event at 0.1 is not put off
            // to the seventh.
            time += 1.0f / 60.0f;
            player.feed(world, time);
            world.frame(1.0f / 60.0f);
        }
    }
    World world;
    InputProbe* probe = nullptr;
    ButtonProbe* button = nullptr;
};

TEST_F(ScriptPlayerTest, EventsReachInputInTheFirstFrameThatReachesTheirTime) {
    // Frame n + 1 ends at n/60 s: 0.1 s is frame 7, 0.11 s frame 8, 0.15 s frame 10.
    play("0 key Space\n"
         "0.1 touch 100 50\n"
         "0.11 drag 120 60\n"
         "0.11 keydown Escape\n"
         "0.15 untouch\n"
         "0.15 keyup escape\n",
         12);
    // A key verb is down for one frame and up in the next. The touch that gets no event in frame 9
    // is reported as stationary, and it ends at the last dragged position because untouch carries
    // none. In frame 8 the key comes before the move although the script names the drag first.
    std::vector<std::string> expected = {"2:down Space",  "3:up Space",     "7:began 100,50",
                                         "8:down Escape", "8:moved 120,60", "9:stationary 120,60",
                                         "10:up Escape",  "10:ended 120,60"};
    EXPECT_EQ(probe->seen, expected);
}

TEST_F(ScriptPlayerTest, PressReleaseAndClickCallTheControlAsAPointerWould) {
    play("0 press button\n0.05 release button\n0.1 click button", 10);
    EXPECT_EQ(button->calls, (std::vector<std::string>{"down", "up", "down", "up", "click"}));
}

// Counts the clicks a UI button passes on.
struct ClickCounter : Component {
    KS_COMPONENT(ClickCounter)
    int clicks = 0;
    void hit() { ++clicks; }
};
// The text hit registered here is the name that the button's UiCall uses to reach the method, so
// the two must stay the same.
void ClickCounter::describe(Describe<ClickCounter>& d) {
    d.name("ClickCounter").method("hit", &ClickCounter::hit);
}

TEST_F(ScriptPlayerTest, ClickOnAUiButtonClicksItOnce) {
    auto& counter = world.create("counter").addComponent<ClickCounter>();
    Object& canvas = world.create("Canvas");
    canvas.addComponent<Canvas>();
    Object& ok = world.create("okbutton", &canvas.transform());
    ok.addComponent<Image>();
    ok.addComponent<Button>().onClick.push_back(UiCall::on(counter.object(), "hit"));
    play("0 click okbutton\n0.1 click okbutton\n0.2 press okbutton\n0.25 release okbutton", 20);
    // Two clicks and one press with its release make 3. If a click's own release counted as a
    // further click, the total would be 5.
    EXPECT_EQ(counter.clicks, 3);
}

TEST_F(ScriptPlayerTest, MissingInactiveDisabledAndFailingControlsDoNotStopTheScript) {
    Object* hidden = nullptr;
    for (Object* o : world.objects())
        if (o->name() == "hidden")
            hidden = o;
    button->failing = true;
    // Four clicks at time 0 meet a missing object, the hidden one, one without a control and one
    // that throws. The key at 0.1 s comes in the sixth step, which is frame 7, and shows that the
    // script went on past them.
    play("0 click nobody\n0 click hidden\n0 click probe\n0 click button\n0.1 key Space", 10);
    EXPECT_TRUE(hidden->getComponent<ButtonProbe>()->calls.empty());
    EXPECT_EQ(button->calls, (std::vector<std::string>{"down", "up", "click"}))
        << "a throwing pointerDown is logged and the other calls go on";
    EXPECT_EQ(probe->seen.front(), "7:down Space");

    // The failure flag and the old calls are cleared first, so an empty list after the second play
    // can be put down to the disabled component alone.
    button->failing = false;
    button->calls.clear();
    button->setEnabled(false);
    play("0 click button", 2);
    EXPECT_TRUE(button->calls.empty());
}

} // namespace
} // namespace ks::app
