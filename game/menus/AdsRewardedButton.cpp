/*
 * Offers rewarded videos and pays for them. A play method hands one of four result handlers to
 * show(), which passes the button's placement to the video service; the handler runs later, when
 * the service answers, and drops any result other than Finished. Rewards are written to the saved
 * preferences, while the counters copied at start steer only the garage offer's place and caption.
 * The recurring work in update() and fixedUpdate() is skipped where the garage handles are not
 * set, so the same class also serves buttons outside the garage.
 */
#include "game/menus/AdsRewardedButton.h"

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/coins.h"
#include "game/common/keys.h"
#include "game/common/number_format.h"
#include "game/common/ranges.h"
#include "game/menus/cointimer.h"
#include "game/menus/names.h"

namespace ks {

void AdsRewardedButton::describe(Describe<AdsRewardedButton>& d) {
    d.name("AdsRewardedButton")
        .field("zoneId", &AdsRewardedButton::zoneId)
        .field("playedthegame", &AdsRewardedButton::playedthegame)
        .field("howmanydays", &AdsRewardedButton::howmanydays)
        .field("doublecoinswatched", &AdsRewardedButton::doublecoinswatched)
        .field("showtext", &AdsRewardedButton::showtext)
        .field("showtimer", &AdsRewardedButton::showtimer)
        .field("oldcoins", &AdsRewardedButton::oldcoins)
        .field("videoswatched", &AdsRewardedButton::videoswatched)
        .field("paidpart", &AdsRewardedButton::paidpart);
    d.method("playgaragevideo", &AdsRewardedButton::playgaragevideo)
        .method("rewardvideo", &AdsRewardedButton::rewardvideo)
        .method("playbonusvideo", &AdsRewardedButton::playbonusvideo)
        .method("playrefillvideo", &AdsRewardedButton::playrefillvideo);
}

// Pays 30000 for each day, held between one and five days' pay: 3 gives 90000, 5 or more gives
// 150000, and zero or a negative count still gives 30000. offerCaption has the same steps and must
// change together with this, or the button promises another sum than it pays.
int AdsRewardedButton::dayReward(int days) {
    if (days > 4)
        return 150000;
    if (days <= 0)
        return 30000;
    return days * 30000;
}

// The steps of dayReward written in thousands: 3 gives "Get 90k".
std::string AdsRewardedButton::offerCaption(int days) {
    if (days > 4)
        return "Get 150k";
    if (days <= 0)
        return "Get 30k";
    return "Get " + std::to_string(days * 30) + "k";
}

void AdsRewardedButton::start() {
    copyCounters();
}

void AdsRewardedButton::fixedUpdate() {
    if (garagebuttontext)
        cycleCaption();
}

void AdsRewardedButton::update() {
    if (garagebutton)
        placeGarageOffer();
}

void AdsRewardedButton::playgaragevideo() {
    show(&AdsRewardedButton::HandleShowResult2a);
}

void AdsRewardedButton::rewardvideo() {
    // Of the four play methods this is the one that tests readiness itself, so that the player
    // gets an answer in the caption instead of a press without effect.
    RewardedVideo* ads = service();
    Text& caption = world().require(menus::kDoubleCoinsText).requireComponent<Text>();
    if (!ads || !ads->isReady(zoneId)) {
        caption.text = "Try again later";
        return;
    }
    show(&AdsRewardedButton::HandleShowResult);
    caption.text = "Watch video\nGet 20000 coins\n& 1 Gas";
}

void AdsRewardedButton::playbonusvideo() {
    show(&AdsRewardedButton::HandleShowResult3);
}

void AdsRewardedButton::playrefillvideo() {
    show(&AdsRewardedButton::HandleShowResult2);
}

// Double coins: the ride's bonus once more, then back to the garage. The counts and the garage load
// happen whatever the ride scene still holds.
void AdsRewardedButton::HandleShowResult(VideoResult result) {
    if (!watched(result))
        return;
    // The bonus has to be read before backToGarage, because it sits on the rider in the ride
    // scene. The sum is saved before anything is displayed.
    oldcoins = addToKey("coins", riderBonus());
    addToKey("doublecoinswatched", 1);
    addToKey("videorecord", 1);
    // Guarded, so that a ride scene without the balance text cannot stop the return to the garage.
    guarded([&] { showBalance(oldcoins); });
    backToGarage();
}

// The refill: a full tank, or the small tank's half, for the next ride.
void AdsRewardedButton::HandleShowResult2(VideoResult result) {
    if (!watched(result))
        return;
    auto old = world()
                   .require(menus::kRestart)
                   .requireComponentNamed(menus::kRestartClass)
                   .getField(menus::kSmallTank);
    // A missing field, or one that is not an int, counts as the large tank. The type test has to
    // come before std::get, which throws when the variant holds another type.
    bool small = old && std::holds_alternative<int>(*old) && std::get<int>(*old) == 1;
    world().prefs().setInt("howmany", small ? 5 : 10);
    addToKey("videorecord", 1);
    backToGarage();
}

void AdsRewardedButton::HandleShowResult2a(VideoResult result) {
    if (!watched(result))
        return;
    PreferenceStore& prefs = world().prefs();
    oldcoins = prefs.getInt("coins");
    showCoinShower();
    // The pay follows the day count saved now, not howmanydays, the copy from start that the
    // caption uses.
    oldcoins = addCoins(oldcoins, dayReward(prefs.getInt("howmanyday")));
    prefs.setInt("coins", oldcoins);
    doublecoinswatched = addToKey("doublecoinswatched", 1);
    // Clearing the saved flag and its copy ends the offer. placeGarageOffer returns early unless
    // playedthegame is 1, so the off-screen position set below is not overwritten on the next
    // update.
    prefs.setInt("playedthegame", 0);
    playedthegame = 0;
    if (garagebutton)
        garagebutton.get().transform().setPosition(kOffScreen);
    paidpart = addToKey("videorecord", 1);
    showBalance(oldcoins);
}

// The tenth video gives bike 17, the last of the showroom, whose ownership key is "unlocked17";
// "unlocked18" is written as well, as older saves expect.
void AdsRewardedButton::HandleShowResult3(VideoResult result) {
    if (!watched(result))
        return;
    videoswatched = addToKey("videoswatched", 1);
    paidpart = addToKey("videorecord", 1);
    Text& preview = world().require(menus::kBonusPreviewText).requireComponent<Text>();
    // After the third finished video the text asks for 7 more; the tenth makes this test false and
    // falls through to the unlock.
    if (videoswatched < kBonusVideos) {
        preview.text = "Watch\n" + std::to_string(kBonusVideos - videoswatched) + " videos\nto unlock";
        return;
    }
    // Videos after the tenth come here too and write the same values again, which changes nothing.
    PreferenceStore& prefs = world().prefs();
    prefs.setInt("bonusbike2", 1);
    prefs.setInt(keys::unlocked(kBikeCount - 1), 1);
    prefs.setInt("unlocked18", 1);
    preview.text = "?";
}

void AdsRewardedButton::copyCounters() {
    PreferenceStore& prefs = world().prefs();
    playedthegame = prefs.getInt("playedthegame");
    howmanydays = prefs.getInt("howmanyday");
    doublecoinswatched = prefs.getInt("doublecoinswatched");
}

// While the offer is open, the position is set again on each call, so the button comes to its
// anchor when a video becomes ready and leaves when none is. Once the offer is closed the button
// is not moved at all and stays where it was last put.
void AdsRewardedButton::placeGarageOffer() {
    if (doublecoinswatched > kDailyVideos || playedthegame != 1)
        return;
    RewardedVideo* ads = service();
    bool ready = ads && ads->isReady(zoneId);
    Vec3 at = ready ? garageplace.get().transform().position() : kOffScreen;
    garagebutton.get().transform().setPosition(at);
}

// Goes round the phases 0, 1, 2 and back to 0. The timer counts calls rather than seconds: the
// 101st call in a phase takes it past 100, resets it and moves on.
void AdsRewardedButton::cycleCaption() {
    Text& caption = garagebuttontext.get().requireComponent<Text>();
    showtimer += 1.0f;
    if (showtimer > 100.0f) {
        showtimer = 0.0f;
        showtext = (showtext + 1) % 3;
        if (showtext == 1)
            caption.text = "Watch video ad!";
        else if (showtext == 0)
            caption.text = "Hey!";
    }
    // Kept outside the timer block, so the offer text is written on each step of phase 2, while
    // the other two captions are written once, on entering their phase.
    if (showtext == 2)
        caption.text = offerCaption(howmanydays);
}

// The answer may come after a scene load has destroyed this button: then it is only logged.
void AdsRewardedButton::show(Handler handler) {
    RewardedVideo* ads = service();
    if (!ads)
        return;
    // The callback captures a handle instead of this, because the button can be destroyed while
    // the video plays. The world is captured by reference and so has to outlive the request.
    Handle<AdsRewardedButton> self(this);
    World& w = world();
    ads->show(zoneId, [self, handler, &w](VideoResult result) {
        if (!self.alive()) {
            log::warn("rewarded video: the offer that showed it is gone; the {} video pays nothing",
                      videoResultName(result));
            return;
        }
        AdsRewardedButton& button = self.get();
        // The member pointer chosen by the play method decides here which reward is paid.
        w.guardedHook(button, "video result", [&] { (button.*handler)(result); });
    });
}

RewardedVideo* AdsRewardedButton::service() {
    RewardedVideo* ads = world().system<RewardedVideo>();
    // placeGarageOffer can ask for the service on every frame, so firstTime keeps the warning from
    // filling the log.
    if (!ads && world().firstTime("no rewarded video service"))
        log::warn("rewarded video: there is no video service; the offers show nothing");
    return ads;
}

// Failed and Skipped differ only in what is logged; neither one pays.
bool AdsRewardedButton::watched(VideoResult result) {
    if (result == VideoResult::Failed)
        log::error("Video failed to show.");
    else if (result == VideoResult::Skipped)
        log::warn("Video was skipped.");
    return result == VideoResult::Finished;
}

void AdsRewardedButton::showCoinShower() {
    world().require(menus::kCoinCamera).transform().child(0).object().setActive(true);
    Object& shower = world().require(menus::kCoinShower);
    shower.transform().child(0).object().setActive(true);
    shower.requireComponent<cointimer>().startt();
}

// Adds to the saved value, not to a member, and returns the new total so that callers can refresh
// their copies. A key that was never saved counts from 0. Plain counters go through addCoins just
// as balances do.
int AdsRewardedButton::addToKey(const char* key, int amount) {
    PreferenceStore& prefs = world().prefs();
    int value = addCoins(prefs.getInt(key), amount);
    prefs.setInt(key, value);
    return value;
}

void AdsRewardedButton::showBalance(int coins) {
    world().require(menus::kCoins).requireComponent<Text>().text = formatNumber(coins, "#");
}

// After a fall the rider on the bike is "Player69" and "Player" the loose ragdoll: the bonus is read
// from whichever carries the rider's component; no rider counts as no bonus.
int AdsRewardedButton::riderBonus() {
    // The first name that yields an int wins. A missing object, component or field, or a field of
    // another type, moves the search on to the next name.
    for (std::string_view name : {menus::kRider, menus::kFallenRider}) {
        Object* rider = world().find(name);
        Component* c = rider ? rider->componentNamed(menus::kRiderClass) : nullptr;
        auto bonus = c ? c->getField(menus::kRewardCoins) : std::nullopt;
        if (bonus && std::holds_alternative<int>(*bonus))
            return std::get<int>(*bonus);
    }
    log::warn("rewarded video: no rider on the ride; the double coins add nothing");
    return 0;
}

void AdsRewardedButton::backToGarage() {
    // Written before the load is requested, so the garage scene finds the flag already at 0.
    world().prefs().setInt("playerisin", 0);
    world().loadScene(kGarageScene);
}

} // namespace ks
