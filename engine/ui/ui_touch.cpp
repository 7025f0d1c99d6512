// Touch and typing routing: the controls under a finger get press, drag and release; the focused
// field gets the typed text.
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/each_control.h"
#include "engine/ui/input_field.h"

namespace ks {

namespace {

// The character a letter or digit key types.
char typedChar(Key k) {
    int i = static_cast<int>(k);
    if (i <= static_cast<int>(Key::Z))
        return static_cast<char>('a' + (i - static_cast<int>(Key::A)));
    return static_cast<char>('0' + (i - static_cast<int>(Key::Num0)));
}

} // namespace

// The first object from `from` up to its canvas that carries a control wanting `want`.
template <class P> Object* UiSystem::findUp(Object& from, P&& want) const {
    for (Transform* t = &from.transform(); t; t = t->parent()) {
        bool found = false;
        eachControl(t->object(), [&](Control& c) { found = found || want(c); });
        if (found)
            return &t->object();
        if (partsOf(t->object()).canvas)
            return nullptr;
    }
    return nullptr;
}

// Touches.

void UiSystem::beginFrame(World& world) {
    // Touches hit-test against this frame's layout, and new canvases take their place on the screen. Else
    // nothing reads it before the overlay is painted (which lays out again; so does a control pressed by
    // name): only what each control shows of its own state is brought up to date.
    auto* input = world.system<Input>();
    bool touched = !presses_.empty() || (input && !input->touches().empty());
    if (touched || world.componentsVersion() != laidOutComponents_ || screenSize(world) != laidOutScreen_)
        layout(world);
    else
        for (Control* c : world.findAllOfType<Control>())
            if (c->isActiveAndEnabled())
                world.guardedHook(*c, "layout", [&] { c->beforeLayout(); });
    routeTouches(world);
    routeTyping(world);
}

void UiSystem::sceneUnloaded(World&) {
    presses_.clear();
    focus_.reset();
    pendingText_.clear();
}

UiSystem::Press* UiSystem::pressOf(int finger) {
    for (Press& p : presses_)
        if (p.finger == finger)
            return &p;
    return nullptr;
}

void UiSystem::routeTouches(World& world) {
    auto* input = world.system<Input>();
    if (!input) {
        presses_.clear();
        return;
    }
    const auto& touches = input->touches();
    std::erase_if(presses_, [&](const Press& p) {
        return p.ended || std::none_of(touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.fingerId == p.finger; });
    });
    for (const Touch& t : touches) {
        Press* p = pressOf(t.fingerId);
        if (t.phase == TouchPhase::Began || !p) {
            // A touch that went down and up within one frame arrives already ended.
            if (p)
                touchEnded(*p, t.position, true);
            std::erase_if(presses_, [&](const Press& q) { return q.finger == t.fingerId; });
            touchBegan(t.fingerId, t.position);
            p = pressOf(t.fingerId);
        }
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled)
            touchEnded(*p, t.position, t.phase == TouchPhase::Canceled);
        else if (t.phase != TouchPhase::Began)
            touchGoesOn(*p, t.position, t.deltaPosition, t.phase == TouchPhase::Moved);
    }
}

void UiSystem::touchBegan(int finger, Vec2 position) {
    Press p;
    p.finger = finger;
    p.pressPosition = position;
    const Node* hit = hitNode(position);
    p.overUi = hit != nullptr;
    Object* pressed = hit ? findUp(*hit->object, [](Control& c) { return c.takesPress(); }) : nullptr;
    Object* dragged = hit ? findUp(*hit->object, [](Control& c) { return c.takesDrag(); }) : nullptr;
    p.pressObject = Handle<Object>(pressed);
    p.dragObject = Handle<Object>(dragged);
    if (InputField* f = focused(); f && &f->object() != pressed)
        focus(nullptr);
    presses_.push_back(p);
    if (pressed) {
        PointerEvent e{finger, position, {0, 0}, position};
        eachControl(*pressed, [&](Control& c) {
            if (c.takesPress())
                pressed->world().guardedHook(c, "press", [&] { c.press(e); });
        });
    }
}

void UiSystem::touchGoesOn(Press& p, Vec2 position, Vec2 delta, bool moved) {
    Object* dragged = p.dragObject.peek();
    if (!dragged)
        return;
    PointerEvent e{p.finger, position, delta, p.pressPosition};
    if (!p.dragging && glm::length(position - p.pressPosition) >= kDragThreshold) {
        p.dragging = true;
        // A list that starts scrolling takes the touch from the row it went down on.
        if (dragged != p.pressObject.peek())
            p.clickable = false;
        eachControl(*dragged, [&](Control& c) {
            if (c.takesDrag())
                dragged->world().guardedHook(c, "beginDrag", [&] { c.beginDrag(e); });
        });
    }
    if (p.dragging && moved)
        eachControl(*dragged, [&](Control& c) {
            if (c.takesDrag())
                dragged->world().guardedHook(c, "drag", [&] { c.drag(e); });
        });
}

void UiSystem::touchEnded(Press& p, Vec2 position, bool canceled) {
    if (p.ended)
        return;
    p.ended = true;
    PointerEvent e{p.finger, position, {0, 0}, p.pressPosition};
    if (Object* dragged = p.dragObject.peek(); dragged && p.dragging)
        eachControl(*dragged, [&](Control& c) {
            if (c.takesDrag())
                dragged->world().guardedHook(c, "endDrag", [&] { c.endDrag(e); });
        });
    Object* pressed = p.pressObject.peek();
    if (!pressed)
        return;
    const Node* over = hitNode(position);
    bool inside = over && over->object->transform().isChildOf(pressed->transform());
    bool click = p.clickable && !canceled && inside;
    eachControl(*pressed, [&](Control& c) {
        if (c.takesPress())
            pressed->world().guardedHook(c, "release", [&] { c.release(e, click); });
    });
}

// Typing.

void UiSystem::feedText(std::string utf8) {
    pendingText_ += utf8;
}

InputField* UiSystem::focused() const {
    return focus_.peek();
}

void UiSystem::focus(InputField* field) {
    InputField* current = focus_.peek();
    if (current == field)
        return;
    focus_ = Handle<InputField>(field);
    if (current)
        current->world().guardedHook(*current, "endEdit", [&] { current->endEdit(); });
}

void UiSystem::routeTyping(World& world) {
    frameText_.swap(pendingText_);
    pendingText_.clear();
    InputField* field = focused();
    if (!field)
        return;
    if (!field->isActiveAndEnabled() || !field->interactable) {
        focus(nullptr);
        return;
    }
    auto* input = world.system<Input>();
    if (!frameText_.empty()) {
        field->type(frameText_);
    } else if (input) {
        // Without a text feed this frame the plain keys type (lower case letters, digits, blank).
        for (int k = static_cast<int>(Key::A); k <= static_cast<int>(Key::Num9); ++k)
            if (input->getKeyDown(static_cast<Key>(k)))
                field->type(std::string(1, typedChar(static_cast<Key>(k))));
        if (input->getKeyDown(Key::Space))
            field->type(" ");
    }
    if (input && input->getKeyDown(Key::Backspace))
        field->deleteBack();
    if (input && input->getKeyDown(Key::Return))
        focus(nullptr);
}

} // namespace ks
