#pragma once
// InputField: a one-line text the player types into after tapping it. While it has the focus a
// caret shows after the text; Return or a tap elsewhere ends the edit and calls onEndEdit.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_call.h"

namespace ks {

class InputField : public Selectable {
public:
    KS_COMPONENT(InputField)
    /// The text; written from code it is cut to the limit at the next layout, without a call.
    std::string text;
    /// Most characters (code points) the text may hold; 0 for no limit.
    int characterLimit = 0;
    /// The label that shows the text, and the one shown while the text is empty.
    Handle<Text> textComponent;
    Handle<Text> placeholder;
    /// Called with the text (as a string argument) when the player ends an edit.
    std::vector<UiCall> onEndEdit;

    /// True while typing goes to this field.
    bool isFocused() const;
    /// Gives this field the typing focus (as a tap on it does).
    void focus();

    // Typing, fed by the UI system while the field has the focus.
    /// Adds characters at the end; control characters are dropped, the limit is kept.
    void type(std::string_view utf8);
    /// Removes the last character.
    void deleteBack();
    /// The edit ended (focus left or Return): calls onEndEdit.
    void endEdit();

    void release(const PointerEvent& e, bool click) override;
    void beforeLayout() override;

private:
    std::string limited(std::string_view s) const;
};

} // namespace ks
