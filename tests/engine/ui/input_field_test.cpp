/*
 * Types into a text field by fed characters and by plain keys, and checks the stored text, the
 * label that shows it and the end-of-edit call. A tap on the box gives it focus, input is handled
 * during a frame, and Return or a tap elsewhere ends the edit and passes the text to the handler.
 */
#include "engine/ui/input_field.h"
#include "ui_fixture.h"

namespace ks::test {
namespace {

using Strings = std::vector<std::string>;

// Members are initialised from top to bottom, so root must stay above box, and box above field and
// label, which are built on it.
struct InputFieldTest : UiFixture {
    Object& root = canvas();
    Receiver& menu = receiver("namemenu");
    Object& box = image("namefield", root, {300, 40});
    InputField& field = box.addComponent<InputField>();
    Text& label = world.create("label", &box.transform()).addComponent<Text>();

    InputFieldTest() {
        field.textComponent = Handle<Text>(label);
        field.characterLimit = 5;
        field.onEndEdit.push_back(UiCall::on(menu.object(), "named"));
    }
    // Press and release get a frame each, so one call is one complete keystroke.
    void key(Key k) {
        input.keyDown(k);
        frame();
        input.keyUp(k);
        frame();
    }
};

TEST_F(InputFieldTest, TapFocusesTypingKeepsTheLimitAndReturnEnds) {
    tap({400, 300});
    ASSERT_TRUE(field.isFocused());
    // The limit counts code points, not bytes: "Mätti" is five characters but six bytes in UTF-8.
    // The escape ends before the t, which is not a hex digit.
    ui.feedText("Mä\x01tti99"); // a control character is dropped; five code points stay
    frame();
    EXPECT_EQ(field.text, "Mätti");
    EXPECT_EQ(label.text, "Mätti");
    key(Key::Backspace);
    // Backspace leaves "Mätt", and the key adds a lower case "a" as no shift is held.
    key(Key::A); // without a text feed the plain keys type
    EXPECT_EQ(field.text, "Mätta");
    EXPECT_TRUE(menu.calls.empty());
    key(Key::Return);
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(menu.calls, Strings{"named Mätta"});
    key(Key::B); // no focus: typing goes nowhere
    EXPECT_EQ(field.text, "Mätta");
}

TEST_F(InputFieldTest, FedTextWinsOverTheKeysOfTheSameFrame) {
    tap({400, 300});
    input.keyDown(Key::A); // a window sends both the key and the character it typed
    ui.feedText("A");
    frame();
    // Handling both sources would type the letter twice.
    EXPECT_EQ(field.text, "A");
}

TEST_F(InputFieldTest, TapElsewhereEndsTheEdit) {
    tap({400, 300});
    ui.feedText("Al");
    frame();
    tap({20, 20});
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(menu.calls, Strings{"named Al"});
}

TEST_F(InputFieldTest, CaretShowsOnlyWhileFocused) {
    field.text = "Al";
    frame();
    // The count without a caret is the baseline; index unfocused - 1 is later used to find the
    // last glyph.
    size_t unfocused = renderer.drawn.size();
    tap({400, 300});
    EXPECT_TRUE(label.showCaret);
    EXPECT_EQ(renderer.drawn.size(), unfocused + 1);
    const Quad2D& caret = renderer.drawn.back();
    // The caret is a plain filled quad, unlike the glyphs, which are drawn through an alpha mask.
    EXPECT_FALSE(caret.alphaMask);
    EXPECT_GT(caret.min.x, renderer.drawn[unfocused - 1].max.x - 1.0f); // after the last glyph
}

TEST_F(InputFieldTest, TextSetFromCodeIsCutWithoutCallingTheHandler) {
    field.text = "Longer than five";
    frame();
    // The limit also applies to text written straight into the field, at the next frame; the
    // handler is for edits by the player.
    EXPECT_EQ(field.text, "Longe");
    EXPECT_TRUE(menu.calls.empty());
}

} // namespace
} // namespace ks::test
