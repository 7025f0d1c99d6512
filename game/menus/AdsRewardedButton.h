#pragma once
// A rewarded-video offer button: the garage coin video, double coins after a ride, the bonus bike or
// the ride's fuel refill; it shows its placement and pays when the video was watched to the end.
#include <string>

#include "engine/core/component.h"
#include "services/rewarded_video/rewarded_video.h"

namespace ks {

class AdsRewardedButton : public Component {
public:
    KS_COMPONENT(AdsRewardedButton)

    /// The advertising placement this button shows.
    std::string zoneId;
    /// Garage coin video: the anchor of the offered button, the button, and its caption's object.
    Handle<Object> garageplace;
    Handle<Object> garagebutton;
    Handle<Object> garagebuttontext;
    /// Copies of the saved counters taken at start ("playedthegame", "howmanyday", "doublecoinswatched").
    int playedthegame = 0;
    int howmanydays = 1;
    int doublecoinswatched = 0;
    /// Caption phase 0, 1 or 2, and the fixed steps spent in it.
    int showtext = 0;
    float showtimer = 0.0f;
    /// Coin balance after the last reward.
    int oldcoins = 0;
    /// Bonus-bike count after the last bonus reward.
    int videoswatched = 0;
    /// "videorecord" after the last reward.
    int paidpart = 0;

    /// The garage offer stands at its anchor only while fewer than this many coin videos were watched today.
    static constexpr int kDailyVideos = 24;
    /// Finished bonus videos that earn the bonus bike.
    static constexpr int kBonusVideos = 10;
    /// Where the garage offer waits while it is not offered.
    static constexpr Vec3 kOffScreen{9990.0f, 0.0f, 0.0f};

    /// The garage coin video's pay and caption after `days` days played.
    static int dayReward(int days);
    static std::string offerCaption(int days);

    void start() override;
    void fixedUpdate() override;
    void update() override;

    // Operations of the offer buttons.
    void playgaragevideo();
    void rewardvideo();
    void playbonusvideo();
    void playrefillvideo();

    // Result handlers: double coins, the refill, the garage coin video, the bonus bike.
    void HandleShowResult(VideoResult result);
    void HandleShowResult2(VideoResult result);
    void HandleShowResult2a(VideoResult result);
    void HandleShowResult3(VideoResult result);

private:
    using Handler = void (AdsRewardedButton::*)(VideoResult);
    void copyCounters();
    void placeGarageOffer();
    void cycleCaption();
    void show(Handler handler);
    RewardedVideo* service();
    static bool watched(VideoResult result);
    void showCoinShower();
    int addToKey(const char* key, int amount);
    void showBalance(int coins);
    int riderBonus();
    void backToGarage();
};

} // namespace ks
