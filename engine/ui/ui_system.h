#pragma once
// UiSystem: lays out every canvas, routes touches and typing to the controls, and draws the UI
// into the renderer's overlay. Add it after the Input system so that it sees this frame's touches.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/system.h"
#include "engine/render/draw2d.h"
#include "engine/ui/font.h"
#include "engine/ui/screen_rect.h"

namespace ks {

class Canvas;
class Control;
class Graphic;
class InputField;
class RectMask;
class RectTransform;

class UiSystem : public WorldSystem {
public:
    /// Touches that move this far (pixels) from where they went down start a drag.
    static constexpr float kDragThreshold = 10.0f;

    explicit UiSystem(const std::string& fontPath = kDefaultFontPath);
    ~UiSystem() override;

    /// Lays out when anything will read the layout (a touch to route, a changed screen or set of components),
    /// else brings only the controls' own state up to date; then routes this frame's touches and typing.
    void beginFrame(World& world) override;
    /// Lays out again and draws into the renderer's overlay (nothing when the renderer draws no overlay).
    void render(World& world) override;
    void sceneUnloaded(World& world) override;

    /// True when the touch with this finger went down on the UI; world code then ignores it.
    bool pointerOverUi(int fingerId) const;
    /// True when a screen point lies on a UI graphic that takes touches.
    bool pointerOverUi(Vec2 screen) const;
    /// The front-most graphic that takes touches at a screen point, or nullptr (last layout).
    Graphic* hitTest(Vec2 screen) const;

    /// Typed characters (UTF-8) from the front end; they go to the focused field next frame.
    void feedText(std::string utf8);
    /// The field typing goes to, or nullptr.
    InputField* focused() const;
    /// Moves the typing focus (nullptr: none); the field that loses it ends its edit.
    void focus(InputField* field);

    /// Places every rect of every canvas for the current screen size.
    void layout(World& world);
    /// Lays out and emits the UI's quads into `out` (render() does this into the overlay).
    void paint(World& world, Draw2D& out);
    /// Screen size in pixels the UI is laid out for.
    Vec2 screenSize(const World& world) const;
    Font& font() { return *font_; }

private:
    struct Node {
        Object* object;
        ScreenRect rect;
        int clip;
    };
    // The UI components of one object, looked up once while the world's components stay the same.
    struct Parts {
        RectTransform* rect = nullptr;
        RectMask* mask = nullptr;
        Canvas* canvas = nullptr;
        std::vector<Control*> controls;
        std::vector<Graphic*> graphics;
    };
    struct Press {
        int finger = 0;
        Handle<Object> pressObject;
        Handle<Object> dragObject;
        Vec2 pressPosition{0, 0};
        bool overUi = false;
        bool dragging = false;
        bool clickable = true;
        bool ended = false;
    };

    const Parts& partsOf(const Object& object) const;
    bool underAnotherCanvas(const Canvas& canvas) const;
    template <class P> Object* findUp(Object& from, P&& want) const;
    template <class F> void eachControl(Object& object, F&& f) const;
    void placeCanvas(Canvas& canvas, Vec2 screen);
    void placeChildren(Object& parent, const ScreenRect& rect, int clip);
    bool insideClip(const Node& node, Vec2 p) const;
    void routeTouches(World& world);
    Press* pressOf(int finger);
    void touchBegan(int finger, Vec2 position);
    void touchGoesOn(Press& p, Vec2 position, Vec2 delta, bool moved);
    void touchEnded(Press& p, Vec2 position, bool canceled);
    void routeTyping(World& world);
    const Node* hitNode(Vec2 screen) const;

    std::unique_ptr<Font> font_;
    mutable std::unordered_map<const Object*, Parts> parts_;
    mutable std::uint64_t partsVersion_ = ~std::uint64_t{0};
    std::vector<Node> nodes_;
    std::vector<Vec4> clips_;
    /// What the last layout was made for.
    std::uint64_t laidOutComponents_ = ~0ull;
    Vec2 laidOutScreen_{-1, -1};
    std::vector<Press> presses_;
    Handle<InputField> focus_;
    std::string pendingText_;
    std::string frameText_;
};

} // namespace ks
