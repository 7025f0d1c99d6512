/*
 * Holds a text that is edited at its end only and mirrors it into a label before each layout. The
 * UI system owns the focus, so the field asks it each time instead of keeping a flag.
 */
#include "engine/ui/input_field.h"

#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/utf8.h"

namespace ks {

void InputField::describe(Describe<InputField>& d) {
    d.name("InputField")
        .inherit<Selectable>()
        .field("text", &InputField::text)
        .field("characterLimit", &InputField::characterLimit);
}

bool InputField::isFocused() const {
    auto* ui = world().system<UiSystem>();
    return ui && ui->focused() == this;
}

void InputField::focus() {
    if (auto* ui = world().system<UiSystem>())
        ui->focus(this);
}

std::string InputField::limited(std::string_view s) const {
    if (characterLimit <= 0)
        return std::string(s);
    return utf8::prefix(s, static_cast<std::size_t>(characterLimit));
}

void InputField::type(std::string_view utf8) {
    std::string clean;
    // utf8::next moves pos on, so the loop has no step of its own.
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = utf8::next(utf8, pos);
        if (c >= 0x20 && c != 0x7F)
            utf8::append(clean, c);
    }
    // The limit applies to the joined text: with limit 5, typing "xyz" after "abcd" leaves
    // "abcdx".
    text = limited(text + clean);
}

void InputField::deleteBack() {
    utf8::popBack(text);
}

void InputField::endEdit() {
    runCalls(world(), onEndEdit, Value(text));
}

void InputField::release(const PointerEvent& e, bool click) {
    // Read before the base class clears it. A press that was cancelled, or began while not
    // interactable, gives no focus.
    bool wasPressed = isPressed();
    Selectable::release(e, click);
    if (click && wasPressed && interactable)
        focus();
}

void InputField::beforeLayout() {
    Selectable::beforeLayout();
    if (characterLimit > 0 && utf8::length(text) > static_cast<std::size_t>(characterLimit))
        text = limited(text);
    bool focused = isFocused();
    if (Text* shown = textComponent.peek()) {
        shown->text = text;
        shown->showCaret = focused;
    }
    // Only the alpha changes, so the hint keeps its other tint channels.
    if (Text* hint = placeholder.peek())
        hint->tint.a = text.empty() ? 1.0f : 0.0f;
}

} // namespace ks
