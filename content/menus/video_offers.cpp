#include "content/menus/video_offers.h"

#include <string>

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/common/ui_parts.h"
#include "content/garage/garage_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/menus/AdsRewardedButton.h"

namespace ks::content {

namespace {

const Vec4 kVideoGold{0.95f, 0.68f, 0.1f, 0.97f};
const Vec4 kVideoPurple{0.45f, 0.22f, 0.7f, 0.97f};

struct Offer {
    const char* name;
    const char* captionName;
    std::string caption;
    int fontSize;
    Vec4 colour;
    const char* zone;
    const char* operation;
};

/// A button whose tap runs `offer.operation` on its own `AdsRewardedButton`.
AdsRewardedButton& offerButton(World& world, Transform& parent, Vec2 anchor, Vec2 position, Vec2 size,
                               const Offer& offer) {
    Object& o = uiRect(world, offer.name, parent, anchor, position, size);
    o.addComponent<Image>().sprite = buttonSprite(offer.name, offer.colour);
    uiLabel(world, offer.captionName, o.transform(), kCentre, Vec2(0), size, offer.fontSize, offer.caption);
    auto& ads = o.addComponent<AdsRewardedButton>();
    ads.zoneId = offer.zone;
    o.addComponent<Button>().onClick.push_back(UiCall::on(o, offer.operation));
    return ads;
}

} // namespace

void addGarageVideoOffers(World& world, Transform& canvas) {
    // Under the coin balance and the leaderboards, where a player looks after a ride.
    const Vec2 at{180, -235}, size{330, 70};
    Object& place = uiRect(world, "garagevideoplace", canvas, kTopLeft, at, size);
    AdsRewardedButton& coins = offerButton(world, canvas, kTopLeft, at, size,
                                           {"garagevideobutton", "garagevideotext", "Hey!", 30, kVideoGold,
                                            kGarageCoinsZone, "playgaragevideo"});
    coins.garageplace = Handle<Object>(place);
    coins.garagebutton = Handle<Object>(coins.object());
    coins.garagebuttontext = Handle<Object>(coins.transform().child(0).object());
    // The placing leaves it where it is while the offer is not due, so it starts out of sight.
    coins.transform().setPosition(AdsRewardedButton::kOffScreen);
    // Above where the paint menu's colour sliders open, under the leaderboards button.
    AdsRewardedButton& bike =
        offerButton(world, canvas, kBottomLeft, Vec2(150, 330), Vec2(270, 100),
                    {"videobikebutton", "videobikepreviewtext", "Bonus bike\nWatch videos\nto unlock", 22,
                     kVideoPurple, kBonusBikeZone, "playbonusvideo"});
    // Both offers are drawn under the garage's windows, which cover them when open.
    for (Transform* offer : {&bike.transform(), &coins.transform()})
        drawUnder(world, *offer, {"mystatswindow", "levelwindow", "levelmenu", "fullseriesmenu"});
}

void addDoubleCoinsOffer(World& world, Transform& menu) {
    offerButton(world, menu, kCentre, Vec2(250, -40), Vec2(240, 110),
                {"doublecoinsbutton", "doublecoinstext", "Double coins!\nWatch video", 24, kVideoGold,
                 kDoubleCoinsZone, "rewardvideo"});
}

void addRefillVideoOffer(World& world, Transform& window) {
    offerButton(world, window, kCentre, Vec2(110, 32), Vec2(200, 40),
                {"refillvideobutton", "refillvideotext", "Video refill", 22, kVideoGold, kRefillZone,
                 "playrefillvideo"});
}

} // namespace ks::content
