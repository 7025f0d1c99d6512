// The rewarded-video offers against a garage and a ride with just the objects they touch: the garage
// coin video's placing, captions and pay by day, double coins from the rider wherever it is, the
// refill, the bonus bike, skipped and failed videos, and answers that find their button gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/bike/rider/BikeAnimation.h"
#include "game/common/ranges.h"
#include "game/menus/AdsRewardedButton.h"
#include "game/menus/cointimer.h"
#include "game/modes/drag/restart.h"
#include "services/rewarded_video/local_rewarded_video.h"
#include "services/rewarded_video/null_rewarded_video.h"
#include "services/rewarded_video/video_overlay.h"
#include "tests/support/fixed_steps.h"
#include "tests/support/log_capture.h"

using namespace ks;
using namespace ks::test;

namespace {

// Differs from the origin and from the off-screen position, so a button found here was moved here
// by the offer.
const Vec3 kPlace{120.0f, 40.0f, 0.0f};

// Returns the text component; its object is reached through `object()`.
Text& textObject(World& w, const std::string& name, Transform* parent = nullptr) {
    return w.create(name, parent).addComponent<Text>();
}

/// Where the rider is when the double coins pay: on the bike, fallen (the ragdoll took the name), gone.
enum class Rider { OnBike, Fallen, None };

// Sets up a world with two scenes that are built only when loaded. A test first changes the fields
// and the save, then calls `load`, because the scene functions and the buttons read them at that
// moment.
struct Offers {
    World world;
    // The world owns the service; this pointer is valid as long as the world is. Tests use it to
    // choose readiness, the answer and its delay.
    NullRewardedVideo* ads = nullptr;
    Rider rider = Rider::OnBike;
    // Copied into the rider when the ride scene is built, so a change after `load` has no effect
    // on that ride.
    int rewardcoins = 20000;
    int isoldnow = 0;

    Offers() {
        // The service is added before a scene is loaded, so the buttons find it from their first
        // frame.
        ads = &world.addSystem(std::make_unique<NullRewardedVideo>());
        world.registerScene(kGarageScene, "garage", [](World& w) { garage(w); });
        // The function keeps `this`, so an `Offers` has to stay where it was constructed.
        world.registerScene(kRideScene, "ride", [this](World& w) { ride(w); });
    }

    // Static and free of the fields above, so that tests with their own world and another video
    // service can build the same garage.
    static void garage(World& w) {
        textObject(w, "coins");
        Object& camera = w.create("iapcamera2");
        // The glow and the coin shower start inactive; finding them active later shows that a
        // payment switched them on.
        w.create("glow", &camera.transform()).setActive(false);
        Object& shower = w.create("coinefektiparent");
        w.create("coinshower", &shower.transform()).setActive(false);
        shower.addComponent<cointimer>();
        Object& place = w.create("garagevideoplace");
        place.transform().setPosition(kPlace);
        Object& button = w.create("garagevideobutton");
        // The button starts out of sight, and only the offer's own check brings it to the place.
        button.transform().setPosition(AdsRewardedButton::kOffScreen);
        Text& caption = textObject(w, "garagevideotext", &button.transform());
        // The coin offer is given its place, button and caption as handles. The bonus offer
        // further down gets none of them and is told apart by its `zoneId`.
        auto& coins = button.addComponent<AdsRewardedButton>();
        coins.zoneId = "garagecoins";
        coins.garageplace = Handle<Object>(place);
        coins.garagebutton = Handle<Object>(button);
        coins.garagebuttontext = Handle<Object>(caption.object());
        Object& bonus = w.create("videobikebutton");
        textObject(w, "videobikepreviewtext", &bonus.transform());
        bonus.addComponent<AdsRewardedButton>().zoneId = "bonusbike";
    }
    void ride(World& w) {
        textObject(w, "coins");
        textObject(w, "doublecoinstext");
        // The ride's own setting, which later decides the size of the refill.
        w.create("restart").addComponent<restart>().isoldnow = isoldnow;
        if (rider != Rider::None) {
            // After a fall the bike carries the other name, and "Player" is a bare object without
            // the animation. A lookup by "Player" alone would find no reward there.
            Object& player = w.create(rider == Rider::OnBike ? "Player" : "Player69");
            auto& animation = player.addComponent<BikeAnimation>();
            animation.rewardcoins = rewardcoins;
            animation.setEnabled(false); // only its field is read here
        }
        if (rider == Rider::Fallen)
            w.create("Player"); // the ragdoll
        Object& offers = w.create("rideoffers");
        offers.addComponent<AdsRewardedButton>().zoneId = "doublecoins";
    }

    // Loads at once and runs one step, enough for the garage button to reach its place when the
    // offer is due.
    void load(int scene) {
        world.loadSceneNow(scene);
        steps(world, 1);
    }
    PreferenceStore& prefs() { return world.prefs(); }
    // A key never written reads as 0, which the tests rely on for counters that must not move.
    int key(const char* k) { return prefs().getInt(k); }
    AdsRewardedButton& offer(const char* object) {
        return world.require(object).requireComponent<AdsRewardedButton>();
    }
    std::string text(const char* object) { return world.require(object).requireComponent<Text>().text; }
    Vec3 buttonAt() { return world.require("garagevideobutton").transform().position(); }
    /// Runs an operation and lets the answer arrive.
    void watch(const char* object, const char* operation) {
        // The operation is called by name, as a button would call it. Three steps are enough for
        // the default answer; with `delayFrames` set higher the test has to run more.
        world.require(object).sendMessage(operation);
        steps(world, 3);
    }
};

// The reward is 30000 for each day played, with the day held between 1 and 5: -3 and 0 pay like
// day 1, and 40 pays like day 5 with 150000.
TEST(AdsRewardedButton, OfferCaptionAndPayByDaysPlayed) {
    struct Case {
        int days;
        const char* caption;
        int reward;
    };
    const Case cases[] = {{-3, "Get 30k", 30000},  {0, "Get 30k", 30000},   {1, "Get 30k", 30000},
                          {2, "Get 60k", 60000},   {3, "Get 90k", 90000},   {4, "Get 120k", 120000},
                          {5, "Get 150k", 150000}, {40, "Get 150k", 150000}};
    for (const Case& c : cases) {
        Offers o;
        o.prefs().setInt("howmanyday", c.days);
        // A small uneven balance shows that the reward is added and not written over it: 45 +
        // 30000 = 30045.
        o.prefs().setInt("coins", 45);
        o.prefs().setInt("playedthegame", 1);
        o.load(kGarageScene);
        // Phases of 101 fixed steps each: "Hey!", then the call to watch, then the amount.
        steps(o.world, 100);
        EXPECT_EQ(o.text("garagevideotext"), "Watch video ad!") << c.days;
        steps(o.world, 101);
        EXPECT_EQ(o.text("garagevideotext"), c.caption) << c.days;
        // The third change leads back to the first caption, so the phases repeat in a circle.
        steps(o.world, 101);
        EXPECT_EQ(o.text("garagevideotext"), "Hey!") << c.days;

        o.watch("garagevideobutton", "playgaragevideo");
        EXPECT_EQ(o.ads->lastPlacement, "garagecoins");
        EXPECT_EQ(o.key("coins"), 45 + c.reward) << c.days;
        EXPECT_EQ(o.text("coins"), std::to_string(45 + c.reward)) << "plain digits, not grouped";
        // This counter is the one the daily limit is compared with, while `videorecord` counts
        // videos of every offer for the achievements.
        EXPECT_EQ(o.key("doublecoinswatched"), 1);
        EXPECT_EQ(o.key("videorecord"), 1);
        // Clearing this flag is what withdraws the offer until another ride has been played.
        EXPECT_EQ(o.key("playedthegame"), 0);
        EXPECT_EQ(o.buttonAt(), AdsRewardedButton::kOffScreen);
        EXPECT_TRUE(o.world.require("coinshower").activeSelf());
        EXPECT_TRUE(o.world.require("glow").activeSelf());
        EXPECT_EQ(o.world.require("coinefektiparent").requireComponent<cointimer>().playing, 1);
        // Paid: no ride since, so it is not offered again.
        steps(o.world, 5);
        EXPECT_EQ(o.buttonAt(), AdsRewardedButton::kOffScreen);
    }
}

// Three conditions must hold together: a ride was played, fewer than 25 videos were watched today,
// and a video is ready. The first three rows test the limit: 24 still allows an offer, 25 does
// not.
TEST(AdsRewardedButton, TheGarageOfferStandsOnlyAfterARideBelowTheDailyCountWhileReady) {
    struct Case {
        int watchedToday, played;
        bool ready, placed;
    };
    const Case cases[] = {{0, 1, true, true},  {24, 1, true, true},  {25, 1, true, false},
                          {0, 0, true, false}, {0, 1, false, false}, {30, 0, false, false}};
    for (const Case& c : cases) {
        Offers o;
        o.ads->ready = c.ready;
        o.prefs().setInt("doublecoinswatched", c.watchedToday);
        o.prefs().setInt("playedthegame", c.played);
        o.load(kGarageScene);
        // The extra steps give the button the chance to move, so a button found off screen was
        // really refused.
        steps(o.world, 2);
        EXPECT_EQ(o.buttonAt(), c.placed ? kPlace : AdsRewardedButton::kOffScreen)
            << c.watchedToday << " " << c.played << " " << c.ready;
    }
    // Not due: the button is not moved at all, wherever it is.
    Offers o;
    o.prefs().setInt("doublecoinswatched", 25);
    o.prefs().setInt("playedthegame", 1);
    o.load(kGarageScene);
    // A position that is neither of the two the offer uses; if the offer moved the button while
    // not due, it would leave this spot.
    o.world.require("garagevideobutton").transform().setPosition(Vec3(5, 5, 0));
    steps(o.world, 2);
    EXPECT_EQ(o.buttonAt(), Vec3(5, 5, 0));
}

// Readiness is asked again in each frame and not just on loading, so the button can go and come
// back within one visit.
TEST(AdsRewardedButton, TheGarageOfferFollowsReadinessWithinAFrame) {
    Offers o;
    o.prefs().setInt("playedthegame", 1);
    o.load(kGarageScene);
    EXPECT_EQ(o.buttonAt(), kPlace);
    o.ads->ready = false;
    steps(o.world, 1);
    EXPECT_EQ(o.buttonAt(), AdsRewardedButton::kOffScreen);
    o.ads->ready = true;
    steps(o.world, 1);
    EXPECT_EQ(o.buttonAt(), kPlace);
}

// Goes through all four offers, two in the garage and two in the ride, with an answer that earns
// nothing. No counter, reward or scene change may follow.
TEST(AdsRewardedButton, ASkippedOrFailedVideoOnlyLogs) {
    struct Case {
        VideoResult result;
        const char* line;
    };
    for (const Case& c : {Case{VideoResult::Skipped, "Video was skipped."},
                          Case{VideoResult::Failed, "Video failed to show."}}) {
        Offers o;
        // Created anew for each result, so the count of four belongs to this pass alone.
        LogCapture log;
        o.ads->answer = c.result;
        // Makes the garage offer due, so that its staying in place afterwards means the flag was
        // not spent.
        o.prefs().setInt("playedthegame", 1);
        o.prefs().setInt("coins", 700);
        o.load(kGarageScene);
        o.watch("garagevideobutton", "playgaragevideo");
        o.watch("videobikebutton", "playbonusvideo");
        EXPECT_EQ(o.buttonAt(), kPlace) << "the offer stays";
        o.load(kRideScene);
        o.watch("rideoffers", "rewardvideo");
        o.watch("rideoffers", "playrefillvideo");
        EXPECT_EQ(o.world.sceneIndex(), kRideScene) << "the ride goes on";
        // All four videos were actually shown, so the unchanged save is due to the answers and not
        // to refused requests.
        EXPECT_EQ(o.ads->shows, 4);
        EXPECT_EQ(log.count(c.line), 4);
        for (const char* k : {"doublecoinswatched", "videorecord", "videoswatched", "howmany", "unlocked17"})
            EXPECT_EQ(o.key(k), 0) << k;
        EXPECT_EQ(o.key("coins"), 700);
        EXPECT_EQ(o.key("playedthegame"), 1);
        // A successful double-coins video writes 0 here, which would read the same as a missing
        // key; only `hasKey` can tell them apart.
        EXPECT_FALSE(o.prefs().hasKey("playerisin"));
    }
}

TEST(AdsRewardedButton, TheTenthBonusVideoGivesTheLastBike) {
    Offers o;
    // Starting from 4 keeps the general video count and the bonus count apart, so one written in
    // place of the other would be noticed.
    o.prefs().setInt("videorecord", 4);
    o.load(kGarageScene);
    // The eleventh round goes past the goal: the count continues and the bikes stay unlocked.
    for (int n = 1; n <= 11; ++n) {
        o.watch("videobikebutton", "playbonusvideo");
        EXPECT_EQ(o.key("videoswatched"), n);
        EXPECT_EQ(o.key("videorecord"), 4 + n);
        // The component's own field has to keep step with the saved count.
        EXPECT_EQ(o.offer("videobikebutton").videoswatched, n);
        // The unlock comes with the tenth video itself; after the ninth all three keys still read
        // 0.
        bool earned = n >= 10;
        EXPECT_EQ(o.key("unlocked17"), earned ? 1 : 0) << n;
        EXPECT_EQ(o.key("unlocked18"), earned ? 1 : 0) << n;
        EXPECT_EQ(o.key("bonusbike2"), earned ? 1 : 0) << n;
        // The caption gives the videos left, 10 - 3 = 7. The plural stays even at 1.
        if (n == 3) {
            EXPECT_EQ(o.text("videobikepreviewtext"), "Watch\n7 videos\nto unlock");
        } else if (n == 9) {
            EXPECT_EQ(o.text("videobikepreviewtext"), "Watch\n1 videos\nto unlock");
        } else if (earned) {
            EXPECT_EQ(o.text("videobikepreviewtext"), "?");
        }
    }
    EXPECT_EQ(o.key("coins"), 0) << "the bonus offer pays no coins";
}

TEST(AdsRewardedButton, DoubleCoinsReadTheRiderWhereverItIsAndReturnToTheGarage) {
    struct Case {
        Rider rider;
        int rewardcoins;
        int paid;
    };
    // Only a rider that is found and has a reward pays. The last two rows pay nothing, but the
    // remaining expectations hold for them as well: the video counts and the ride ends.
    const Case cases[] = {{Rider::OnBike, 20000, 20000},
                          {Rider::Fallen, 20000, 20000},
                          {Rider::None, 20000, 0},
                          {Rider::OnBike, 0, 0}};
    for (const Case& c : cases) {
        Offers o;
        o.rider = c.rider;
        o.rewardcoins = c.rewardcoins;
        o.prefs().setInt("coins", 1000);
        // Starts at 3 and must reach 4: double coins use up the same daily count as the garage
        // offer.
        o.prefs().setInt("doublecoinswatched", 3);
        o.prefs().setInt("playerisin", 2);
        o.load(kRideScene);
        o.world.require("rideoffers").sendMessage("rewardvideo");
        // Read before any step, so this is the caption set by the request itself. It names 20000
        // in all four cases, also where less is paid.
        EXPECT_EQ(o.text("doublecoinstext"), "Watch video\nGet 20000 coins\n& 1 Gas");
        steps(o.world, 3);
        EXPECT_EQ(o.key("coins"), 1000 + c.paid);
        EXPECT_EQ(o.key("doublecoinswatched"), 4);
        EXPECT_EQ(o.key("videorecord"), 1);
        // Set to 2 beforehand so that the reset to 0 can be seen.
        EXPECT_EQ(o.key("playerisin"), 0);
        EXPECT_EQ(o.world.sceneIndex(), kGarageScene);
    }
}

TEST(AdsRewardedButton, DoubleCoinsWithoutAReadyVideoAskToTryAgainAndShowNothing) {
    Offers o;
    o.ads->ready = false;
    o.load(kRideScene);
    o.world.require("rideoffers").sendMessage("rewardvideo");
    EXPECT_EQ(o.text("doublecoinstext"), "Try again later");
    // The refusal happens before the service is asked to show anything.
    EXPECT_EQ(o.ads->shows, 0);
}

TEST(AdsRewardedButton, TheRefillFillsTheTankTheRideChose) {
    for (int small : {0, 1}) {
        Offers o;
        // Has to be set before loading, since the scene copies it into the `restart` component.
        o.isoldnow = small;
        o.load(kRideScene);
        o.watch("rideoffers", "playrefillvideo");
        // With `isoldnow` at 1 the refill gives 5, otherwise 10. It is written outright and ends
        // the ride without paying coins.
        EXPECT_EQ(o.key("howmany"), small ? 5 : 10);
        EXPECT_EQ(o.key("videorecord"), 1);
        EXPECT_EQ(o.key("coins"), 0);
        EXPECT_EQ(o.world.sceneIndex(), kGarageScene);
    }
}

// A scene load destroys the button before its answer: nothing is paid then, nothing crashes, and the
// next garage's button pays its own video once.
TEST(AdsRewardedButton, AnAnswerAfterTheButtonIsGonePaysNothing) {
    Offers o;
    LogCapture log;
    // Holds the answer back long enough for the scene to be replaced in between.
    o.ads->delayFrames = 5;
    o.prefs().setInt("playedthegame", 1);
    o.prefs().setInt("howmanyday", 2);
    o.load(kGarageScene);
    o.world.require("garagevideobutton").sendMessage("playgaragevideo");
    // Asks for the same scene again, so an object of the same name exists when the answer comes. A
    // lookup by name would wrongly pay through the new button.
    o.world.loadScene(kGarageScene);
    steps(o.world, 8);
    // Nothing is waiting any more, so the answer has arrived and the empty balance isn't just an
    // early reading.
    EXPECT_EQ(o.ads->pending(), 0u);
    EXPECT_EQ(o.key("coins"), 0);
    EXPECT_EQ(o.key("videorecord"), 0);
    EXPECT_EQ(log.count("pays nothing"), 1);
    // The lost answer left `playedthegame` at 1, so the new button may offer again. `watch` runs
    // three steps, fewer than the delay, so more follow.
    o.watch("garagevideobutton", "playgaragevideo");
    steps(o.world, 5);
    // Day 2 pays 60000, once; a late payment for the first video would make it 120000.
    EXPECT_EQ(o.key("coins"), 60000);
    EXPECT_EQ(o.key("videorecord"), 1);
    EXPECT_TRUE(log.errors().empty());
}

// With the local service a double tap shows one video, which pays once.
TEST(AdsRewardedButton, ADoubleTapPaysOneVideoOnce) {
    // A world of its own, because `Offers` always brings the other video service.
    World world;
    LocalRewardedVideo::Config config;
    config.seconds = 0.5f;
    world.addSystem(std::make_unique<LocalRewardedVideo>(world, config));
    // The local service draws its video with an overlay made from this template, so the template
    // must be registered before the first tap.
    world.registerTemplate(config.overlayTemplate, [](World& w) -> Object& {
        Object& overlay = w.create("overlay");
        overlay.addComponent<VideoOverlay>();
        return overlay;
    });
    world.registerScene(kGarageScene, "garage", [](World& w) { Offers::garage(w); });
    world.prefs().setInt("playedthegame", 1);
    world.loadSceneNow(kGarageScene);
    steps(world, 1);
    Object& button = world.require("garagevideobutton");
    button.sendMessage("playgaragevideo");
    // The second tap comes in the same frame, before the first video can have finished.
    button.sendMessage("playgaragevideo");
    // Runs well past the half second the video lasts, so the reward has been paid by then.
    steps(world, 60);
    // No day count is saved, which pays like day 1. Two payments would give 60000.
    EXPECT_EQ(world.prefs().getInt("coins"), 30000);
    EXPECT_EQ(world.prefs().getInt("videorecord"), 1);
    EXPECT_EQ(world.prefs().getInt("doublecoinswatched"), 1);
}

TEST(AdsRewardedButton, WithoutAVideoServiceTheOffersWarnAndShowNothing) {
    World world;
    LogCapture log;
    world.registerScene(kGarageScene, "garage", [](World& w) { Offers::garage(w); });
    // The ride flag is set, so only the missing service can keep the offer off screen.
    world.prefs().setInt("playedthegame", 1);
    world.loadSceneNow(kGarageScene);
    steps(world, 2);
    world.require("garagevideobutton").sendMessage("playgaragevideo");
    steps(world, 2);
    EXPECT_EQ(world.require("garagevideobutton").transform().position(), AdsRewardedButton::kOffScreen);
    // One line for the frames and the tap together: asking for readiness in every frame must not
    // fill the log. It is a warning, and no error may be logged.
    EXPECT_EQ(log.count("no video service"), 1);
    EXPECT_TRUE(log.errors().empty());
}

} // namespace
