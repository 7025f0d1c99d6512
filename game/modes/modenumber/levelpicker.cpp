/*
 * Steps through the open levels and starts the chosen one, with the numbers and object names taken
 * from the LevelKind that each subclass returns from kind(). start() settles `maxlevel` first,
 * because the opening level and the buttons depend on it. The steps change `selectedlevel` and
 * refresh label and buttons, and click() stores it as a mode number before startChosenRide()
 * leaves the current ride.
 */
#include "game/modes/modenumber/levelpicker.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/saved_index.h"
#include "game/modes/names.h"

namespace ks {

// Gives no class name, as this class is abstract; the subclasses name themselves and take these
// members over with inherit.
void LevelPicker::describe(Describe<LevelPicker>& d) {
    d.field("selectedlevel", &LevelPicker::selectedlevel)
        .field("maxlevel", &LevelPicker::maxlevel)
        .method("minuslevel", &LevelPicker::minuslevel)
        .method("pluslevel", &LevelPicker::pluslevel)
        .method("click", &LevelPicker::click);
}

void selectdriftlevel::describe(Describe<selectdriftlevel>& d) {
    d.name("selectdriftlevel").inherit<LevelPicker>();
}

void selectlavalevel::describe(Describe<selectlavalevel>& d) {
    d.name("selectlavalevel").inherit<LevelPicker>();
}

void LevelPicker::start() {
    readMaxLevel();
    int maa = world().prefs().getInt("maa");
    const LevelKind& k = kind();
    // For the drift picker a "maa" outside 301 to 399 says nothing about its levels, so it opens
    // at the highest open one.
    selectedlevel = maa >= k.readFrom && maa <= k.readTo ? maa - k.base : maxlevel;
    writeLabel();
    showButtons(selectedlevel > 1, selectedlevel < maxlevel);
    // The read range can reach past the last level, so the label is written again after the cut.
    // The buttons need no second call: `maxlevel` is at most lastLevel, so plus is hidden before
    // and after.
    if (selectedlevel > k.lastLevel) {
        selectedlevel = k.lastLevel;
        writeLabel();
    }
}

void LevelPicker::minuslevel() {
    if (selectedlevel > 1)
        selectedlevel -= 1;
    writeLabel();
    showButtons(selectedlevel > 1, selectedlevel < maxlevel);
}

void LevelPicker::pluslevel() {
    if (selectedlevel < maxlevel)
        selectedlevel += 1;
    showButtons(selectedlevel > 1, selectedlevel <= kind().lastLevel - 1 && selectedlevel < maxlevel);
    writeLabel();
}

void LevelPicker::click() {
    world().prefs().setInt("maa", selectedlevel + kind().base);
    startChosenRide(world());
}

void LevelPicker::readMaxLevel() {
    PreferenceStore& prefs = world().prefs();
    // A damaged save may hold anything: a level outside the picker's range counts as level 1.
    maxlevel = savedIndex(prefs, kind().maxKey, 0, kind().lastLevel, 1);
    // A stored 0 is raised to 1 and saved, so there is at least one level to choose.
    if (maxlevel == 0) {
        maxlevel = 1;
        prefs.setInt(kind().maxKey, 1);
    }
}

void LevelPicker::writeLabel() {
    world().require(kind().labelObject).requireComponent<Text>().text =
        "Level " + std::to_string(selectedlevel) + kind().labelTail;
}

void LevelPicker::showButtons(bool minus, bool plus) {
    // The order of the children matters: 0 is minus, 1 is plus.
    transform().child(0).object().setActive(minus);
    transform().child(1).object().setActive(plus);
}

void startChosenRide(World& world) {
    bool seated = world.require(modes::names::kPlayer).transform().parent() != nullptr;
    // Set ahead of both branches, so a slowed or stopped clock does not carry over into what
    // follows.
    world.setTimeScale(1.0f);
    if (seated)
        world.loadScene(kGarageScene);
    else
        world.require(modes::names::kRestart)
            .requireComponentNamed(modes::names::kRestartClass)
            .call(modes::names::kRestart2);
}

} // namespace ks
