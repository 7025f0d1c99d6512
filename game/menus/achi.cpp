/*
 * Shows one achievement as collected, met or in progress, and pays its reward. check() tests the
 * states in that order, so a collected entry does not return to showing progress, and take() tests
 * them again before it pays. The saved achiDone flag is the record of collection; goals and
 * counters come from the achievement table.
 */
#include "game/menus/achi.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/common/coin_format.h"
#include "game/common/coins.h"
#include "game/common/keys.h"
#include "game/menus/achievement_table.h"
#include "game/menus/names.h"

namespace ks {

namespace {

/// The entry's layout: the collect button with its image, and the progress text.
constexpr int kCollectButton = 0;
// Children are found by position, so the order in the scene has to match these numbers.
constexpr int kProgressText = 2;
constexpr int kReward = 50000;

} // namespace

void achi::describe(Describe<achi>& d) {
    d.name("achi")
        .field("achinumber", &achi::achinumber)
        .field("coins", &achi::coins)
        .method("check", &achi::check)
        .method("take", &achi::take);
}

void achi::check() {
    if (collected()) {
        showCollected();
        return;
    }
    // A number outside the table leaves the entry looking as it did.
    auto a = achievements::find(achinumber);
    if (!a)
        return;
    achievements::Reading value = achievements::read(world().prefs(), *a);
    if (achievements::met(*a, value))
        showMet(achievements::goalText(*a));
    else
        showProgress(achievements::progressText(*a, value));
}

// The button is usable only in the met state, but a press by name reaches a button whatever it shows:
// the reward is paid only when it is due.
void achi::take() {
    if (!ready()) {
        log::info("achi: achievement {} is not ready to collect", achinumber);
        return;
    }
    // The flag is saved before the payment, so neither a second press nor a failed lookup inside
    // pay() can lead to the reward being paid twice.
    world().prefs().setInt(keys::achiDone(achinumber), 1);
    showCollected();
    pay();
}

bool achi::collected() const {
    return world().prefs().getInt(keys::achiDone(achinumber)) == 1;
}

bool achi::ready() const {
    auto a = achievements::find(achinumber);
    // The order matters: the test of a has to come before it is dereferenced, and an unknown
    // number is therefore not ready.
    return !collected() && a && achievements::met(*a, achievements::read(world().prefs(), *a));
}

void achi::showCollected() {
    setProgress("");
    collectButton(false, done);
}

void achi::showMet(const std::string& goal) {
    setProgress(goal);
    collectButton(true, cash);
}

// Changes the text alone; the collect button keeps the state and picture it already has.
void achi::showProgress(const std::string& progress) {
    setProgress(progress);
}

void achi::pay() {
    World& w = world();
    // Starts from the saved balance, not the coins member, because other rewards change the same
    // key in the meantime.
    coins = addCoins(w.prefs().getInt("coins"), kReward);
    w.prefs().setInt("coins", coins);
    w.require(menus::kSoundBoard).requireComponentNamed(menus::kSoundBoardClass).call(menus::kPurchaseSound);
    w.require(menus::kCoins).requireComponent<Text>().text = formatCoins(coins, ZeroForm::Empty);
}

void achi::setProgress(std::string text) {
    transform().child(kProgressText).object().requireComponent<Text>().text = std::move(text);
}

void achi::collectButton(bool interactable, const std::shared_ptr<const Sprite>& picture) {
    Object& button = transform().child(kCollectButton).object();
    for (Selectable* s : button.getComponents<Selectable>())
        s->interactable = interactable;
    // A button without an Image is accepted, whereas the progress text is required.
    if (Image* image = button.getComponent<Image>())
        image->sprite = picture;
}

} // namespace ks
