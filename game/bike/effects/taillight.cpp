#include "game/bike/effects/taillight.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/ui/text.h"
#include "game/bike/names.h"
#include "game/bike/sound/sound1.h"
#include "game/common/number_format.h"
#include "game/common/saved_values.h"

namespace ks {

void taillight::describe(Describe<taillight>& d) {
    d.name("taillight").field("laskee", &taillight::laskee).field("mytime", &taillight::mytime);
    d.field("coins", &taillight::coins).field("howmany", &taillight::howmany).field("maa", &taillight::maa);
}

void taillight::start() {
    sound1 = world().find("sound3");
    maa = world().prefs().getInt("maa");
}

void taillight::fixedUpdate() {
    if (laskee != 1)
        return;
    mytime += 1.0f;
    if (mytime > kLooseLife)
        world().destroy(object());
}

// Contacts of one step arrive together, so a light touching two ground pieces at once still pays
// only for the first.
void taillight::onTriggerEnter2D(Collider2D& other) {
    if (laskee == 1 || !other.object().compareTag("maa"))
        return;
    playSound();
    breakLoose();
    dropUnderGround();
    payCoins();
    showPopup();
    countLight();
    laskee = 1;
}

// On the sound board's twin "sound3", so the break never cuts off an effect of "sound1".
void taillight::playSound() {
    if (!sound1)
        throw MissingObject("no active object called 'sound3'");
    if (auto* board = sound1->getComponent<ks::sound1>())
        board->soitatail();
    else
        log::warn("'sound3' has no sound board: the tail light breaks silently");
}

// A loose part from now on: it falls, and a solid collider makes no further trigger contact.
void taillight::breakLoose() {
    object().requireComponent<Rigidbody2D>().setKinematic(false);
    object().requireComponent<BoxCollider2D>().isTrigger = false;
}

// Tracks 7 to 9 have their ground under "Bottom2".
void taillight::dropUnderGround() {
    const char* ground = maa >= 7 && maa <= 9 ? "Bottom2" : "Bottom";
    transform().setParent(&world().require(ground).transform(), true);
}

void taillight::payCoins() {
    coins = addToSaved(world().prefs(), "coins", kPayout);
    world().require("coins").requireComponent<Text>().text = formatNumber(coins, "#");
}

void taillight::showPopup() {
    Component& spawner = world().require(bike::kSpawner).requireComponentNamed(bike::kSpawnerClass);
    spawner.setField(bike::kSpawnerCoins, kPayout);
    spawner.call(bike::kStuntCoins);
}

void taillight::countLight() {
    howmany = addToSaved(world().prefs(), "taillight", 1);
}

} // namespace ks
