// gamelogic: the finishes of the player and the opponent, the leave check, the records and the
// difficulty ladder.
#include <string>

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/number_format.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/modes/drag/enemy.h"
#include "game/modes/drag/enemyspawn.h"
#include "game/modes/drag/field_access.h"
#include "game/modes/drag/gamelogic.h"
#include "game/modes/names.h"

namespace ks {

namespace {

using namespace modes::names;

// Panels are shown and hidden by moving them: the zero position shows one, and a large x offset
// puts it out of the way.
constexpr Vec3 kShown{0.0f, 0.0f, 0.0f};
constexpr Vec3 kAway{9990.0f, 0.0f, 0.0f};
/// A banner lives long and slides.
constexpr float kBannerLife = -1500.0f;
/// Margins of the ladder's wins, seconds (negative: the player was faster).
constexpr float kBigWin = -2.0f;
constexpr float kClearWin = -1.1f;
/// The leave check credits a win this far ahead in time or in distance.
constexpr float kLeftBehindSeconds = -2.0f;
constexpr float kLeftBehindDistance = 50.0f;
constexpr int kTopLevel = 3;

} // namespace

// ---- the player's finish -------------------------------------------------------------------------

void gamelogic::itsemaaliin() {
    // One finish per heat, and none outside a heat (a course's own finish line in free ride).
    if (playing != 1 || itsemaalissa == 1)
        return;
    setFloatField(drive(), kAccelBack, -1.0f);
    enemyreaction = opponent().reaction;
    // The heat clock is already running before the green, so the lap is measured from kGreen. This
    // must come before saveBestTime, which compares mylaptime.
    mylaptime = mytimer - kGreen;
    saveBestTime();
    // From here the guard at the top turns down a second finish, and enemymaaliin sees that the
    // player came in first if the opponent is still riding.
    itsemaalissa = 1;
    // The place is decided by order of arrival: enemymaaliin has already set this flag if the
    // opponent crossed the line first.
    bool second = vihollinenmaalissa == 1;
    PreferenceStore& prefs = world().prefs();
    if (second) {
        recordHeat(false);
        // A lost heat raises only the play count; a won one raises both the win count and the play
        // count.
        prefs.setInt("totalplays", prefs.getInt("totalplays") + 1);
        showPanel("scoremenu", kShown);
    } else {
        showPanel("scoremenu", kShown);
        setText("menurestarttext", "Next round");
        prefs.setInt("totalwins", prefs.getInt("totalwins") + 1);
        prefs.setInt("totalplays", prefs.getInt("totalplays") + 1);
        recordHeat(true);
    }
    // The fields are read back from the store, so they match the keys whichever branch ran.
    totalwins = prefs.getInt("totalwins");
    totalplays = prefs.getInt("totalplays");
    banner(second ? "Second place!\n Reaction: " : "First place!\n Reaction: ");
}

// The key and the field are picked by the same test on pituusis, so they must be changed together.
// A lower time is better and an equal one writes nothing: with pituusis 1, a best of 7.2 and a lap
// of 6.9, both "besttime4" and the field become 6.9.
void gamelogic::saveBestTime() {
    const char* key = pituusis <= 0 ? "besttime8" : pituusis == 1 ? "besttime4" : "besttime1";
    float& best = pituusis <= 0 ? besttime8 : pituusis == 1 ? besttime4 : besttime1;
    if (mylaptime < best) {
        world().prefs().setFloat(key, mylaptime);
        best = mylaptime;
    }
}

// Heats count from 1 and the recorded index from 0, so run 1 is stored at 0. A run outside 1 to
// kHeats records nothing, and the last heat closes the race day instead of taking the interim
// count.
void gamelogic::recordHeat(bool playerWon) {
    if (run < 1 || run > kHeats)
        return;
    if (run >= 2)
        setText("menuinfoa3", std::to_string(run) + "/3");
    raceDay().recordheat(run - 1, playerWon);
    if (run < kHeats)
        raceDay().laskepointsit();
    else
        endRaceDay();
}

// Takes away the restart menu and the settings button, then colours the way back to the garage
// green.
void gamelogic::endRaceDay() {
    showPanel("restartmenu", kAway);
    showPanel("settingsbutton", kAway);
    raceDay().laskepointsit2();
    world().require("backtogarage").requireComponent<Image>().colour = Vec4(0, 1, 0, 1);
}

void gamelogic::banner(const std::string& heading) {
    Transform& canvas = world().require(kCanvas).transform();
    Object& shown = world().instantiate(cointext, canvas.position(), canvas.rotation());
    // The parent is set first because the position copied below is local, relative to the canvas.
    shown.transform().setParent(&canvas, false);
    shown.transform().setLocalPosition(world().require("coinprefab2position").transform().localPosition());
    Component& popup = shown.requireComponentNamed(kPopup);
    setFloatField(popup, kPopupTime, kBannerLife);
    setIntField(popup, kPopupMove, 1);
    // The reaction keeps its own leading digit ("0.523"), the time drops it below 1 (".98").
    shown.transform().child(1).object().requireComponent<Text>().text =
        heading + formatNumber(myreaction, "0.###") + "\n Time:" + formatNumber(mylaptime, "#.###");
}

// ---- the opponent's finish -----------------------------------------------------------------------

void gamelogic::enemymaaliin() {
    // The ladder moves here rather than at the player's finish, because the winning margin needs
    // both lap times.
    enemylaptime = mytimer - kGreen;
    vihollinenmaalissa = 1;
    enemyreaction = opponent().reaction;
    PreferenceStore& prefs = world().prefs();
    // The level runs from -1 to kTopLevel, with 0 as the default.
    difficult = savedIndex(prefs, "difficult", -1, kTopLevel, 0);
    if (itsemaalissa == 1) {
        // A win ends the run of losses, whatever its margin.
        haviot = 0;
        prefs.setInt("haviot", 0);
        voitot1s = prefs.getInt("voitot1s");
        voitot2s = prefs.getInt("voitot2s");
        voitot0s = prefs.getInt("voitot0s");
        // Negative when the player was faster: 9.0 against 11.5 gives -2.5, a big win; 10.0 gives
        // -1.5, a clear win; 11.0 gives -0.5, a close win. The limits are strict, so exactly -2.0
        // is still a clear win.
        float m = mylaptime - enemylaptime;
        if (m < kBigWin) {
            log::debug("haviikahella");
            bigWin();
        } else if (m < kClearWin) {
            log::debug("haviiyhella");
            clearWin();
        } else {
            closeWin();
        }
    } else {
        // Only the loss count is loaded, since loss() sets the three win counters to 0 itself.
        haviot = prefs.getInt("haviot");
        loss();
    }
    // All five fields are written, so each branch above must have loaded or reset every one of
    // them first.
    writeLadder();
}

// ---- the leave check -----------------------------------------------------------------------------

void gamelogic::tarkastaenemy() {
    // Outside a heat (free ride, before the first start) there is no opponent to leave behind.
    if (playing != 1)
        return;
    enemy& rider = opponent();
    // After a lap of 10.0 s, with the clock now 12.5 s past the green, this is -2.5 and passes the
    // time limit.
    float ahead = mylaptime - (mytimer - kGreen);
    float apart = glm::length(rider.transform().position() - world().require(kBike).transform().position());
    PreferenceStore& prefs = world().prefs();
    // An opponent that has finished already moved the ladder in enemymaaliin, so the credit is
    // given only while it is still riding. Either limit is enough.
    if (vihollinenmaalissa == 0 && rider.liikkuu == 1 &&
        (ahead < kLeftBehindSeconds || apart > kLeftBehindDistance)) {
        voitot2s = prefs.getInt("voitot2s");
        voitot1s = prefs.getInt("voitot1s");
        voitot0s = prefs.getInt("voitot0s");
        difficult = savedIndex(prefs, "difficult", -1, kTopLevel, 0);
        bigWin();
        haviot = 0;
        writeLadder();
    }
    // A heat that the player finished was counted in itsemaaliin; this counts the one left before
    // the line.
    if (itsemaalissa == 0) {
        prefs.setInt("totalplays", prefs.getInt("totalplays") + 1);
        totalplays = prefs.getInt("totalplays");
    }
}

// ---- the ladder ----------------------------------------------------------------------------------

void gamelogic::bigWin() {
    // Two big wins are counted and the third jumps: levels -1, 0 and 1 go to 2, and levels 2 and 3
    // go to 3. A counted big win also feeds the two lesser counters.
    if (voitot2s >= 2) {
        difficult = difficult >= 2 ? kTopLevel : 2;
        voitot2s = 0;
    } else {
        ++voitot2s;
        ++voitot1s;
        ++voitot0s;
    }
}

void gamelogic::clearWin() {
    // At the top there is nothing to climb to, so the counters stay as they are.
    if (difficult == kTopLevel)
        return;
    // The third counted win climbs one level, for example from 0 to 1, and restarts this counter
    // only.
    if (voitot1s >= 2) {
        ++difficult;
        voitot1s = 0;
    } else {
        ++voitot1s;
        ++voitot0s;
    }
}

void gamelogic::closeWin() {
    // Close wins lift only the low levels: at 0 or 1 four are counted and the fifth climbs, while
    // one is enough to leave -1. Levels 2 and 3 do not change.
    if (difficult == 0 || difficult == 1) {
        if (voitot0s < 4) {
            ++voitot0s;
        } else {
            ++difficult;
            voitot0s = 0;
        }
    } else if (difficult == -1) {
        difficult = 0;
        haviot = 0;
    }
}

void gamelogic::loss() {
    // Level 0 bears three losses and the fourth drops it to -1; levels 1 to 3 drop one step at
    // once, and -1 is the floor.
    if (difficult == 0) {
        if (haviot < 3)
            ++haviot;
        else
            difficult = -1;
    } else if (difficult >= 1 && difficult <= kTopLevel) {
        --difficult;
    }
    // Any loss makes the player start again on all three win counts.
    voitot1s = 0;
    voitot0s = 0;
    voitot2s = 0;
}

void gamelogic::writeLadder() {
    // Every rule leaves the fields as the keys they wrote.
    PreferenceStore& prefs = world().prefs();
    prefs.setInt("difficult", difficult);
    prefs.setInt("haviot", haviot);
    prefs.setInt("voitot0s", voitot0s);
    prefs.setInt("voitot1s", voitot1s);
    prefs.setInt("voitot2s", voitot2s);
}

} // namespace ks
