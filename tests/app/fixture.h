#pragma once
// Small scenes for the app tests: a probe of what input, the save and the random generator look like
// from inside a component, a pressable control, and a component with one field of every kind.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/pointer_target.h"
#include "tests/support/temp_dir.h"

namespace ks::test {

/// Notes "frame:event" for the key and touch changes it sees each frame.
struct InputProbe : Component {
    KS_COMPONENT(InputProbe)
    std::vector<std::string> seen;
    int coinsAtStart = -1;
    int randomAtStart = -1;
    int frames = 0;

    void start() override {
        coinsAtStart = world().prefs().getInt("coins");
        randomAtStart = world().random().range(0, 1000000);
    }
    void update() override {
        ++frames;
        Input* input = world().system<Input>();
        if (!input)
            return;
        for (Key k : {Key::Space, Key::Escape}) {
            if (input->getKeyDown(k))
                note("down " + std::string(keyName(k)));
            if (input->getKeyUp(k))
                note("up " + std::string(keyName(k)));
        }
        for (const Touch& t : input->touches())
            note(phaseName(t.phase) + " " + std::to_string(int(t.position.x)) + "," +
                 std::to_string(int(t.position.y)));
    }
    void note(const std::string& s) { seen.push_back(std::to_string(world().frameCount()) + ":" + s); }
    static std::string phaseName(TouchPhase p) {
        const char* names[] = {"began", "moved", "stationary", "ended", "canceled"};
        return names[static_cast<int>(p)];
    }
};
inline void InputProbe::describe(Describe<InputProbe>& d) {
    d.name("InputProbe")
        .field("coinsAtStart", &InputProbe::coinsAtStart)
        .field("frames", &InputProbe::frames);
}

/// A control that records the pointer calls it gets; `failing` makes pointerDown throw.
struct ButtonProbe : Component, PointerTarget {
    KS_COMPONENT(ButtonProbe)
    std::vector<std::string> calls;
    bool failing = false;
    void pointerDown() override {
        calls.push_back("down");
        if (failing)
            throw MissingObject("no such panel");
    }
    void pointerUp() override { calls.push_back("up"); }
    void pointerClick() override { calls.push_back("click"); }
};
inline void ButtonProbe::describe(Describe<ButtonProbe>& d) {
    d.name("ButtonProbe");
}

/// One registered field of every kind.
struct Gauge : Component {
    KS_COMPONENT(Gauge)
    int count = 3;
    float speed = 0.3f;
    bool lit = true;
    std::string label = "rpm";
    Vec3 offset{1, 2, 3};
    void fixedUpdate() override { speed += 1.0f; }
};
inline void Gauge::describe(Describe<Gauge>& d) {
    d.name("Gauge")
        .field("count", &Gauge::count)
        .field("speed", &Gauge::speed)
        .field("lit", &Gauge::lit)
        .field("label", &Gauge::label)
        .field("offset", &Gauge::offset);
}

/// Scene 0 "probe": "probe" (InputProbe, Gauge), "button" (ButtonProbe), "hidden" (inactive ButtonProbe).
/// Scene 1 "empty".
inline void registerProbeScenes(World& world) {
    world.registerScene(0, "probe", [](World& w) {
        Object& probe = w.create("probe");
        probe.addComponent<InputProbe>();
        probe.addComponent<Gauge>();
        w.create("button").addComponent<ButtonProbe>();
        Object& hidden = w.create("hidden");
        hidden.addComponent<ButtonProbe>();
        hidden.setActive(false);
    });
    world.registerScene(1, "empty", [](World&) {});
}

/// Writes `text` to `path`.
inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace ks::test
