/*
 * Lays out the canvases, paints their graphics and answers which graphic lies under a point.
 * layout walks each top-level canvas depth first and fills nodes_ in drawing order, with clips_
 * holding the mask boxes that the nodes refer to by index. paint lays out afresh and goes through
 * nodes_ forwards, while hit tests go backwards to meet the front-most first. Both find an
 * object's components through the cache in partsOf.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/each_control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_painter.h"

namespace ks {

namespace {

// Uses only the turn about z. Scale applies before the turn: with scale (2, 1) and 90 degrees, the
// point (1, 0) goes to (0, 2).
Mat2 turnAndScale(const Transform& t) {
    Mat2 m(1.0f);
    Quat q = t.localRotation();
    if (q != Quat(1, 0, 0, 0)) {
        float a = glm::radians(eulerFromQuat(q).z);
        float c = std::cos(a), s = std::sin(a);
        m = Mat2(c, s, -s, c);
    }
    Vec3 scale = t.localScale();
    return m * Mat2(scale.x, 0.0f, 0.0f, scale.y);
}

Vec4 intersect(Vec4 a, Vec4 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

} // namespace

UiSystem::UiSystem(const std::string& fontPath) : font_(std::make_unique<Font>(fontPath)) {}

UiSystem::~UiSystem() = default;

Vec2 UiSystem::screenSize(const World& world) const {
    // The renderer's size takes precedence over the input system's, and a fixed size serves worlds
    // that have neither.
    if (auto* r = world.system<Renderer>())
        return {static_cast<float>(std::max(r->width(), 1)), static_cast<float>(std::max(r->height(), 1))};
    if (auto* in = world.system<Input>())
        return {static_cast<float>(in->screenWidth()), static_cast<float>(in->screenHeight())};
    return {1280.0f, 720.0f};
}

// The UI components of objects. Layout runs twice a frame over every UI object; finding the
// components by type each time cost more than the layout itself.

const UiSystem::Parts& UiSystem::partsOf(const Object& o) const {
    // The cached raw pointers hold for one components version, so a new version empties the whole
    // map. A reference returned earlier is then dead, and callers must not keep one across code
    // that can add or remove components.
    if (std::uint64_t now = o.world().componentsVersion(); now != partsVersion_) {
        parts_.clear();
        partsVersion_ = now;
    }
    auto [it, added] = parts_.try_emplace(&o);
    if (added) {
        Parts& p = it->second;
        p.rect = o.getComponent<RectTransform>();
        p.mask = o.getComponent<RectMask>();
        p.canvas = o.getComponent<Canvas>();
        for (auto& c : o.components()) {
            if (auto* control = dynamic_cast<Control*>(c.get()))
                p.controls.push_back(control);
            if (auto* graphic = dynamic_cast<Graphic*>(c.get()))
                p.graphics.push_back(graphic);
        }
    }
    return it->second;
}

// A nested canvas is placed as a child of the outer one, not as a root. The enabled flag of the
// outer canvas is not checked, so a canvas below a disabled one is not laid out as a root either.
bool UiSystem::underAnotherCanvas(const Canvas& canvas) const {
    for (Transform* t = canvas.transform().parent(); t; t = t->parent())
        if (partsOf(t->object()).canvas)
            return true;
    return false;
}

// Layout.

void UiSystem::layout(World& world) {
    // Both lists are cleared together because a node's clip is an index into clips_.
    nodes_.clear();
    clips_.clear();
    Vec2 screen = screenSize(world);
    // Recorded before the beforeLayout hooks run, so a component change made by a hook leaves this
    // value behind the world's version.
    laidOutComponents_ = world.componentsVersion();
    laidOutScreen_ = screen;
    std::vector<Canvas*> canvases = world.findAllOfType<Canvas>();
    std::erase_if(canvases, [&](Canvas* c) { return !c->enabled() || underAnotherCanvas(*c); });
    // Canvases with a higher sortOrder come later and so are drawn on top. The stable sort keeps
    // equal ones in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* c : canvases)
        placeCanvas(*c, screen);
}

void UiSystem::placeCanvas(Canvas& canvas, Vec2 screen) {
    float scale = canvas.scaleFactorFor(screen);
    ScreenRect root;
    // The root is centred on the screen and sized in canvas units: 1280 by 720 at scale 2 gives
    // origin (640, 360) and size 640 by 360.
    root.origin = screen * 0.5f;
    root.axes = Mat2(scale);
    root.size = screen / scale;
    RectTransform::ensure(canvas.object()).setScreenRect(root);
    // A top-level canvas sits where its pixels are, so world positions below it read in pixels.
    Transform& t = canvas.transform();
    if (!t.parent()) {
        Vec3 at{root.origin, 0.0f}, size{scale, scale, 1.0f};
        if (t.localPosition() != at)
            t.setLocalPosition(at);
        if (t.localScale() != size)
            t.setLocalScale(size);
    }
    nodes_.push_back({&canvas.object(), root, -1});
    placeChildren(canvas.object(), root, -1);
}

void UiSystem::placeChildren(Object& parent, const ScreenRect& area, int clip) {
    World& world = parent.world();
    for (Transform* child : parent.transform().children()) {
        Object& o = child->object();
        if (!o.activeInHierarchy())
            continue;
        // Runs before the rect is read, so what a control changes on its own object counts in this
        // pass.
        eachControl(o, [&](Control& c) { world.guardedHook(c, "layout", [&] { c.beforeLayout(); }); });
        // Looked up after the hooks, since they may have changed the components and emptied the
        // cache.
        RectTransform* rt = partsOf(o).rect;
        // A child without a RectTransform fills its parent's area.
        Vec2 anchorMin = rt ? rt->anchorMin : Vec2(0, 0), anchorMax = rt ? rt->anchorMax : Vec2(1, 1);
        Vec2 pivot = rt ? rt->pivot : Vec2(0.5f), sizeDelta = rt ? rt->sizeDelta : Vec2(0);
        Vec3 local = child->localPosition();
        // The point between the anchors from which the local position is measured. In an area 200
        // wide starting at -100, anchors 0 and 1 with pivot 0.5 give 0, and a sizeDelta of -20
        // makes the rect 180 wide.
        Vec2 reference = area.localMin() + area.size * (anchorMin + (anchorMax - anchorMin) * pivot);
        ScreenRect r;
        r.size = area.size * (anchorMax - anchorMin) + sizeDelta;
        r.pivot = pivot;
        r.origin = area.toScreen(reference + Vec2(local.x, local.y));
        r.axes = area.axes * turnAndScale(*child);
        if (rt)
            rt->setScreenRect(r);
        nodes_.push_back({&o, r, clip});
        // The object's own node keeps the outer clip, so a mask cuts its descendants but not its
        // own graphics.
        int inner = clip;
        if (RectMask* mask = partsOf(o).mask; mask && mask->enabled()) {
            // Nested masks narrow each other: 0 to 100 outside and 50 to 150 inside leave 50 to
            // 100.
            clips_.push_back(clip >= 0 ? intersect(clips_[static_cast<size_t>(clip)], r.bounds())
                                       : r.bounds());
            inner = static_cast<int>(clips_.size()) - 1;
        }
        placeChildren(o, r, inner);
    }
}

// Drawing.

void UiSystem::render(World& world) {
    auto* r = world.system<Renderer>();
    if (!r)
        return;
    // Nobody looks at an undrawn overlay: the layout at the start of the next frame, before any
    // touch is routed or any step runs, serves the game just the same.
    if (r->drawsOverlay())
        paint(world, r->overlay());
}

void UiSystem::paint(World& world, Draw2D& out) {
    layout(world);
    UiPainter painter(out, *font_, screenSize(world));
    for (const Node& n : nodes_) {
        painter.setClip(n.clip >= 0 ? std::optional<Vec4>(clips_[static_cast<size_t>(n.clip)])
                                    : std::nullopt);
        // Looks the parts up again on each step because a paint hook may change components and
        // empty the cache, which would break a held reference or iterator.
        for (size_t i = 0; i < partsOf(*n.object).graphics.size(); ++i) {
            Graphic* g = partsOf(*n.object).graphics[i];
            if (!g->isActiveAndEnabled())
                continue;
            if (n.rect.empty())
                g->reportEmptyRect();
            else if (painter.visible(n.rect))
                world.guardedHook(*g, "paint", [&] { g->paint(painter, n.rect); });
        }
    }
}

// Hit testing.

bool UiSystem::insideClip(const Node& n, Vec2 p) const {
    if (n.clip < 0)
        return true;
    Vec4 c = clips_[static_cast<size_t>(n.clip)];
    return p.x >= c.x && p.x <= c.z && p.y >= c.y && p.y <= c.w;
}

// The result points into nodes_ and lasts until the next layout. Nodes without an active graphic
// that takes touches let the point through to those behind them.
const UiSystem::Node* UiSystem::hitNode(Vec2 p) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        if (!it->rect.contains(p) || !insideClip(*it, p))
            continue;
        for (Graphic* g : partsOf(*it->object).graphics)
            if (g->raycastTarget && g->isActiveAndEnabled())
                return &*it;
    }
    return nullptr;
}

Graphic* UiSystem::hitTest(Vec2 p) const {
    const Node* n = hitNode(p);
    if (!n)
        return nullptr;
    // With several eligible graphics on one object, the first in component order is returned.
    for (Graphic* g : partsOf(*n->object).graphics)
        if (g->raycastTarget && g->isActiveAndEnabled())
            return g;
    return nullptr;
}

bool UiSystem::pointerOverUi(Vec2 screen) const {
    return hitNode(screen) != nullptr;
}

bool UiSystem::pointerOverUi(int fingerId) const {
    // Answers from the stored press, not from where the finger is now. A finger without a press
    // counts as off the UI.
    for (const Press& p : presses_)
        if (p.finger == fingerId)
            return p.overUi;
    return false;
}

} // namespace ks
