#pragma once
// A world with input, a recording renderer and the UI system, and builders for small UI scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/null_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace ks::test {

/// Keeps the quads of the last drawn frame.
struct RecordingRenderer : NullRenderer {
    using NullRenderer::NullRenderer;
    std::vector<Quad2D> drawn;
    bool drawsOverlay() const override { return true; }
    void afterGui(World&) override {
        drawn = overlay_.quads();
        overlay_.clear();
    }
};

/// Records what the UI called on it.
struct Receiver : Component {
    KS_COMPONENT(Receiver)
    std::vector<std::string> calls;
    void ping() { calls.push_back("ping"); }
    void gas(float v) { calls.push_back("gas " + std::to_string(v)); }
    void flag(bool v) { calls.push_back(v ? "flag on" : "flag off"); }
    void named(std::string v) { calls.push_back("named " + v); }
};

inline void Receiver::describe(Describe<Receiver>& d) {
    d.name("Receiver")
        .method("ping", &Receiver::ping)
        .method("gas", &Receiver::gas)
        .method("flag", &Receiver::flag)
        .method("named", &Receiver::named);
}

struct UiFixture : ::testing::Test {
    World world;
    Input& input = world.addSystem(std::make_unique<Input>());
    RecordingRenderer& renderer = world.addSystem(std::make_unique<RecordingRenderer>(800, 600));
    UiSystem& ui = world.addSystem(std::make_unique<UiSystem>());

    /// A canvas authored for 800 x 600.
    Object& canvas(const std::string& name = "Canvas", int sortOrder = 0) {
        Object& o = world.create(name);
        auto& c = o.addComponent<Canvas>();
        c.referenceResolution = {800, 600};
        c.sortOrder = sortOrder;
        return o;
    }
    /// A rect object under `parent`: centred anchors unless given, `size`, at local `at`.
    Object& rect(const std::string& name, Object& parent, Vec2 size, Vec2 at = {0, 0},
                 Vec2 anchor = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
        Object& o = world.create(name, &parent.transform());
        auto& r = o.addComponent<RectTransform>();
        r.place(anchor, anchor, pivot, size);
        o.transform().setLocalPosition({at.x, at.y, 0});
        return o;
    }
    /// A rect with a plain image.
    Object& image(const std::string& name, Object& parent, Vec2 size, Vec2 at = {0, 0}) {
        Object& o = rect(name, parent, size, at);
        o.addComponent<Image>();
        return o;
    }
    Receiver& receiver(const std::string& name = "receiver") {
        return world.create(name).addComponent<Receiver>();
    }

    void frame() { world.frame(1.0f / 60.0f); }
    void down(Vec2 p, int finger = 0) {
        input.pointerDown(finger, p);
        frame();
    }
    void move(Vec2 p, int finger = 0) {
        input.pointerMove(finger, p);
        frame();
    }
    void up(int finger = 0) {
        input.pointerUp(finger);
        frame();
    }
    void tap(Vec2 p) {
        down(p);
        up();
        frame();
    }
    /// Quads drawn last frame whose centre lies inside a screen box.
    int quadsIn(Vec2 lo, Vec2 hi) const {
        int n = 0;
        for (const Quad2D& q : renderer.drawn) {
            Vec2 c = (q.min + q.max) * 0.5f;
            n += c.x >= lo.x && c.x <= hi.x && c.y >= lo.y && c.y <= hi.y;
        }
        return n;
    }
};

} // namespace ks::test
