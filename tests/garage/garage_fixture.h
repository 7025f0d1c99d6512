#pragma once
// The garage scene in-process with the systems a headless run installs, a fresh in-memory save (with
// the keys a test gives set before the scene loads) and a fixed seed.
#include <functional>
#include <string>

#include "engine/core/preferences.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/common/ranges.h"
#include "game/garage/showroom/rendercamera.h"
#include "game/garage/stats/rendertiedot.h"
#include "tests/support/headless_game.h"

namespace ks::test {

struct GarageScene : HeadlessGame {
    /// `before` writes saved keys as an earlier run would have left them.
    /// `dataDir` holds the services' files (none without it).
    explicit GarageScene(const std::function<void(PreferenceStore&)>& before = {},
                         std::filesystem::path dataDir = {})
        : HeadlessGame(std::move(dataDir)) {
        world.random().seed(3);
        if (before)
            before(world.prefs());
        world.loadSceneNow(kGarageScene);
        // Frames without time run the starts: the showroom builds the shown bike, whose own start
        // follows; input reaches the scene once both have run.
        world.frame(0.0f);
        for (int i = 0; i < 10 && !world.acceptsInput(); ++i)
            world.frame(0.0f);
    }

    void frame() { world.frame(1.0f / 60.0f); }
    void run(float seconds) { world.advance(seconds); }
    /// A tap on a button: its bindings run as the UI runs them.
    void click(const std::string& button) {
        runCalls(world, world.require(button).requireComponent<Button>().onClick);
    }
    Input& input() { return *world.system<Input>(); }
    rendercamera& showroom() { return world.require("renderplace").requireComponent<rendercamera>(); }
    rendertiedot& shown() { return world.require("mopo33").requireComponent<rendertiedot>(); }
    std::string text(const std::string& object) {
        return world.require(object).requireComponent<Text>().text;
    }
    float slider(const std::string& object) { return world.require(object).requireComponent<Slider>().value; }
    Vec3 local(const std::string& object) { return world.require(object).transform().localPosition(); }
    int key(const std::string& k) { return world.prefs().getInt(k); }
};

} // namespace ks::test
