// The analytics events: each operation, called by name as its control calls it, sends its event with a
// dictionary read from the saved game at that moment; the pop-up's tap reports itself and goes.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/ui_call.h"
#include "game/menus/eventtracker.h"
#include "game/menus/rewardd.h"
#include "services/analytics/null_analytics.h"
#include "tests/support/log_capture.h"

using namespace ks;

namespace {

// A scene with the tracker, a rewardd pop-up and the analytics service that records what it gets.
struct TrackerScene {
    // Without the service analytics stays null, so such a test must judge by the log and the scene
    // instead of by sent.
    explicit TrackerScene(bool withService = true) {
        if (withService)
            analytics = &world.addSystem(std::make_unique<NullAnalytics>());
        world.build([&] {
            world.create("eventtracker").addComponent<eventtracker>();
            Object& canvas = world.create("Canvas");
            world.create("popup", &canvas.transform()).addComponent<rewardd>();
        });
    }
    // Object and method are given as text and looked up when the call runs, so the compiler does
    // not notice a renamed operation.
    void press(const std::string& object, const std::string& method) {
        runCall(world, UiCall::onNamed(object, method));
    }

    World world;
    NullAnalytics* analytics = nullptr;
};

// Writes a dictionary as one line so that a single comparison covers keys, values, types and
// order. A number is marked and a text is quoted: 3 under bike becomes bike=int 3; and an empty
// text becomes two quotes. Entries come in the dictionary's own order, and the bikesiin case
// expects coinssei before bike, which is not alphabetical.
std::string describe(const AnalyticsDictionary& data) {
    std::string out;
    for (const auto& [key, value] : data) {
        out += key + "=";
        // get_if gives null when the value is not an int; the else branch then takes it as a
        // string, and std::get would throw for a third type.
        if (const int* i = std::get_if<int>(&value))
            out += "int " + std::to_string(*i);
        else
            out += "\"" + std::get<std::string>(value) + "\"";
        out += ";";
    }
    return out;
}

TEST(Eventtracker, EveryOperationSendsItsNameAndDictionary) {
    // Each row gives the operation, the numbers saved beforehand and the expected line. The event
    // carries the operation's own name. Operations that report saved numbers also have rows with
    // nothing saved, where the value sent is 0.
    struct Case {
        const char* operation;
        std::vector<std::pair<std::string, int>> saved;
        std::string dictionary;
    } cases[] = {
        {"rankinglistaan", {}, "rankinglistaan=\"\";"},
        {"rankinglistaan2", {}, "rankinglistaan2=\"\";"},
        {"avaapartsmenun", {}, "avaapartsmenun=\"\";"},
        {"shadows", {}, "shadows=\"\";"},
        {"avaapaintmenun", {}, "avaapaintmenun=\"\";"},
        {"avaatriplan", {}, "avaatriplan=\"\";"},
        {"ostaapartsin", {}, "ostaapartsin=\"\";"},
        {"ostaapaintin", {}, "ostaapaintin=\"\";"},
        {"bikesiin", {{"coins", 12500}, {"mopo", 3}}, "coinssei=int 12500;bike=int 3;"},
        {"bikesiin", {}, "coinssei=int 0;bike=int 0;"},
        {"tracks", {{"maa", 999}}, "track=int 999;"},
        {"invitee", {}, "invitee=\"\";"},
        {"faceleaderiin", {}, "faceleaderiin=\"\";"},
        {"experttiin", {}, "experttiin=\"\";"},
        {"sharee", {}, "sharee=\"\";"},
        {"doublecoins", {{"coins", -40}}, "coins=int -40;"},
        {"restart", {}, "restart=\"\";"},
        {"playday", {}, "dayis=int 0;"},
        {"playday", {{"howmanyday", 12}}, "dayis=int 12;"},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so the list of sent events starts empty and must hold exactly
        // one afterwards.
        TrackerScene s;
        for (const auto& [key, value] : c.saved)
            s.world.prefs().setInt(key, value);
        // Keys of other events' values are not picked up.
        s.world.prefs().setInt("unrelated", 5);
        s.press("eventtracker", c.operation);
        // Stops the test here if nothing was sent, since the next lines read the first element.
        ASSERT_EQ(s.analytics->sent.size(), 1u) << c.operation;
        EXPECT_EQ(s.analytics->sent[0].name, c.operation);
        EXPECT_EQ(describe(s.analytics->sent[0].data), c.dictionary) << c.operation;
    }
}

TEST(Eventtracker, EachSendReadsTheSaveAnewAndAccumulatesNothing) {
    TrackerScene s;
    s.world.prefs().setInt("coins", 100);
    s.press("eventtracker", "doublecoins");
    s.world.prefs().setInt("coins", 250);
    s.press("eventtracker", "doublecoins");
    ASSERT_EQ(s.analytics->sent.size(), 2u);
    // The first event still holds 100 after the save changed to 250, so a recorded dictionary does
    // not follow later changes.
    EXPECT_EQ(describe(s.analytics->sent[0].data), "coins=int 100;");
    EXPECT_EQ(describe(s.analytics->sent[1].data), "coins=int 250;");
}

TEST(Eventtracker, WithoutAnAnalyticsServiceAWarningAndTheGameGoesOn) {
    test::LogCapture log;
    TrackerScene s(false);
    s.press("eventtracker", "restart");
    s.press("popup", "click");
    // The pop-up is looked up only after a frame has passed, which gives its removal time to take
    // effect.
    s.world.frame(World::kFixedStep);
    // One warning for the tracker's restart and one for the pop-up's tap, which sends an event as
    // well.
    EXPECT_EQ(log.count("no analytics service"), 2);
    EXPECT_EQ(s.world.find("popup"), nullptr) << "the pop-up still goes";
    EXPECT_TRUE(log.errors().empty());
}

TEST(Rewardd, ATapReportsThePopUpAndRemovesIt) {
    TrackerScene s;
    s.press("popup", "click");
    s.world.frame(World::kFixedStep);
    ASSERT_EQ(s.analytics->sent.size(), 1u);
    // The tap sends the same event as the tracker's avaatriplan operation.
    EXPECT_EQ(s.analytics->sent[0].name, "avaatriplan");
    EXPECT_EQ(describe(s.analytics->sent[0].data), "avaatriplan=\"\";");
    EXPECT_EQ(s.world.find("popup"), nullptr);
    // Only the pop-up goes; the canvas it hung on stays.
    EXPECT_NE(s.world.find("Canvas"), nullptr);
}

TEST(Rewardd, TheCloseControlRemovesThePopUpWithoutAReport) {
    TrackerScene s;
    s.press("popup", "killme");
    s.world.frame(World::kFixedStep);
    // The service is present in this scene, so an empty list means that killme sent nothing.
    EXPECT_TRUE(s.analytics->sent.empty());
    EXPECT_EQ(s.world.find("popup"), nullptr);
}

} // namespace
