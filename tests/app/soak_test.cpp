// Random input on both scenes, every bike, on saves at extreme values: whatever a player presses,
// whenever, the run ends normally with no failure in the log (and, in the sanitizer build, no report).
#include <gtest/gtest.h>

#include <algorithm>
#include <fmt/format.h>
#include <set>

#include "engine/input/pointer_target.h"
#include "hostile_save.h"
#include "tests/support/headless_game.h"
#include "tests/support/log_capture.h"

namespace ks::app {
namespace {

// Seconds of play per run: long enough for set-ups, crashes, the end menu and respawns.
constexpr float kRunSeconds = 12.0f;
// Input events per second of play.
constexpr int kEventsPerSecond = 12;

constexpr const char* kKeys[] = {"Right", "Left", "Up", "N", "E", "C", "R", "D", "A", "W", "Escape", "Space"};

// Every object of a scene that takes a pointer, as the scene builds it.
std::vector<std::string> controlsOf(const std::string& scene) {
    test::HeadlessGame game;
    game.world.loadSceneNow(game.world.sceneIndexOf(scene));
    game.world.frame(0.0f);
    std::set<std::string> names;
    for (Object* o : game.world.objects())
        for (auto& c : o->components())
            if (dynamic_cast<PointerTarget*>(c.get()))
                names.insert(o->name());
    return {names.begin(), names.end()};
}

// A script of random presses, releases, clicks, keys and touches, in time order.
std::string randomScript(Random& random, const std::vector<std::string>& controls) {
    std::vector<std::pair<float, std::string>> events;
    int count = static_cast<int>(kRunSeconds) * kEventsPerSecond;
    for (int i = 0; i < count; ++i) {
        float at = random.range(0.0f, kRunSeconds);
        std::string what;
        switch (random.range(0, 9)) {
        case 0:
            what = "press " + controls[random.range(0, static_cast<int>(controls.size()))];
            break;
        case 1:
            what = "release " + controls[random.range(0, static_cast<int>(controls.size()))];
            break;
        case 2:
        case 3:
            what = "click " + controls[random.range(0, static_cast<int>(controls.size()))];
            break;
        case 4:
            what = std::string("keydown ") + kKeys[random.range(0, static_cast<int>(std::size(kKeys)))];
            break;
        case 5:
            what = std::string("keyup ") + kKeys[random.range(0, static_cast<int>(std::size(kKeys)))];
            break;
        case 6:
            what = std::string("key ") + kKeys[random.range(0, static_cast<int>(std::size(kKeys)))];
            break;
        case 7:
            what = fmt::format("touch {} {}", random.range(0, 1280), random.range(0, 720));
            break;
        default:
            what = random.range(0, 2) ? fmt::format("drag {} {}", random.range(0, 1280), random.range(0, 720))
                                      : "untouch";
        }
        events.emplace_back(at, std::move(what));
    }
    std::sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::string text;
    for (auto& [at, what] : events)
        text += fmt::format("{:.4f} {}\n", at, what);
    return text;
}

TEST(Soak, RandomInputOnEveryBikeAndBothScenesEndsWithoutAFailure) {
    const std::vector<std::string> controls[] = {controlsOf("ride"), controlsOf("garage")};
    ASSERT_FALSE(controls[0].empty());
    const auto extremes = test::extremes();
    Random random;
    random.seed(2027);
    for (int bike = 0; bike < kBikeCount; ++bike) {
        for (int scene = 0; scene < 2; ++scene) {
            if (scene == 1 && bike % 6 != 0)
                continue; // the garage does not build the bike: a few runs of it are enough
            // Every other run on a save at an extreme value, the others on a plain one.
            const test::Extremes& v = extremes[static_cast<size_t>(bike) % extremes.size()];
            bool hostile = bike % 2 == 0;
            std::vector<SaveEntry> sets = hostile ? test::hostileSave(v) : std::vector<SaveEntry>{};
            sets.push_back({"mopo", std::int32_t(bike)});
            sets.push_back({"arvospeed", std::int32_t(120)});
            sets.push_back({"arvoacc", std::int32_t(60)});
            std::string script =
                randomScript(random, controls[scene].empty() ? controls[0] : controls[scene]);
            std::uint32_t seed = static_cast<std::uint32_t>(random.range(0, 1 << 30));
            SCOPED_TRACE(fmt::format("{} bike {} on {} save (seed {})", scene == 0 ? "ride" : "garage", bike,
                                     hostile ? v.label : "a plain", seed));
            test::TempDir dir;
            test::LogCapture log;
            test::Played run = test::play(scene == 0 ? "ride" : "garage", std::move(sets), script,
                                          kRunSeconds, seed, dir.path());
            EXPECT_EQ(run.code, 0) << run.err;
            for (const std::string& line : log.errors())
                // Presses by name reach offer buttons under a playing video, whose second show fails: the
                // game logs a failed video as an error, as it logs every advertising failure.
                if (line.rfind("Video failed to show.", 0) != 0)
                    ADD_FAILURE() << "error logged: " << line << "\nscript:\n" << script;
        }
    }
}

} // namespace
} // namespace ks::app
