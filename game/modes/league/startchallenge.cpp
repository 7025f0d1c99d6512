/*
 * Keeps one row of the opponent list and, on a press, hands its opponent to the start button, the
 * labels, the preferences and the opponent stand. check() turns `iswon` into the row's mark and
 * `unlocked`, which click() then reads, so check() has to run again after `iswon` or
 * `challengenumber` changes. Rows count opponents from 1, whereas the name list and the stand are
 * indexed from 0.
 */
#include "game/modes/league/startchallenge.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/league/names.h"

namespace ks {

namespace {

using namespace league::names;

constexpr int kSeriesLength = 100;

} // namespace

void startchallenge::describe(Describe<startchallenge>& d) {
    d.name("startchallenge")
        .field("challengenumber", &startchallenge::challengenumber)
        .field("iswon", &startchallenge::iswon)
        .field("unlocked", &startchallenge::unlocked)
        .method("check", &startchallenge::check)
        .method("click", &startchallenge::click);
}

// Matches 1, 101, 201, 301 and 401; the upper bound keeps out 501, whose remainder is 1 as well.
bool startchallenge::seriesOpener() const {
    return challengenumber >= 1 && challengenumber <= kLadderOpponents &&
           challengenumber % kSeriesLength == 1;
}

void startchallenge::check() {
    Object& mark = transform().child(0).object();
    if (iswon == 1) {
        mark.setActive(true);
        if (Image* image = mark.getComponent<Image>())
            image->sprite = gold;
        unlocked = 1;
        return;
    }
    mark.setActive(false);
    unlocked = seriesOpener() ? 1 : 0;
}

void startchallenge::click() {
    World& w = world();
    if (challengenumber < 1 || challengenumber > kLadderOpponents) {
        log::warn("startchallenge: opponent {} is not on the ladder (1 to {})", challengenumber,
                  kLadderOpponents);
        return;
    }
    // Opponent 1 is open even if check() has not run yet and `unlocked` is still 0.
    bool open = unlocked == 1 || challengenumber == 1;
    for (Selectable* s : w.require(kStartButton).getComponents<Selectable>())
        s->interactable = open;
    w.require(kStartButtonText).requireComponent<Text>().text = open ? "Race" : "Locked";
    // The range check above keeps challengenumber - 1 from being negative when it is cast to
    // size_t. A list that is too short gives an empty name.
    const std::vector<std::string>& names = w.require(kEnemy).requireComponent<enemy>().names;
    std::string name = static_cast<size_t>(challengenumber - 1) < names.size()
                           ? names[static_cast<size_t>(challengenumber - 1)]
                           : std::string{};
    w.require(kOpponentNameText).requireComponent<Text>().text =
        name + "\nRank " + transform().child(1).object().requireComponent<Text>().text;
    // A locked opponent is stored and shown too; the lock acts on the start button and its
    // caption.
    w.prefs().setInt("maa", challengenumber);
    enemyspawn& stand = w.require(kEnemyspawn).requireComponent<enemyspawn>();
    int index = challengenumber - 1;
    // The stand's fields are set before spawnenemy() is called. Opponent 101 goes in as index 100,
    // with bike type 0 if the list ends before it.
    stand.moponumero = index < static_cast<int>(stand.enemybiketype.size())
                           ? stand.enemybiketype[static_cast<size_t>(index)]
                           : 0;
    stand.challengenumber = index;
    stand.spawnenemy();
}

} // namespace ks
