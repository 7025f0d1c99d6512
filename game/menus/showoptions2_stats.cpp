// showoptions2 in the garage: the player's statistics window and the four opponent ladder lists.
#include <cmath>
#include <string>

#include "engine/core/guarded.h"
#include "engine/core/world.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/common/keys.h"
#include "game/common/number_format.h"
#include "game/common/opponent_names.h"
#include "game/menus/garage_menu_steps.h"
#include "game/menus/names.h"
#include "game/menus/showoptions2.h"

namespace ks {

using namespace menu;

namespace {

/// A best time that means "no time yet".
constexpr float kNoTime = 666.0f;
/// Rows of a ladder list, and its base's step.
constexpr int kLadderRows = 100;

void setText(World& w, std::string_view object, std::string text) {
    w.require(object).requireComponent<Text>().text = std::move(text);
}

// The stored float is compared exactly with kNoTime, so a time of 666 returns `none` unchanged,
// without the label. Any other value goes between label and unit: 12.5 with "Best mile: " gives
// "Best mile: 12.5 S.".
std::string bestTime(const PreferenceStore& p, const char* key, const char* label, const char* none) {
    float t = p.getFloat(key);
    return t == kNoTime ? std::string(none) : std::string(label) + formatNumber(t, "#.##") + " S.";
}

/// The screen height in pixels, as the UI lays out.
int screenHeight(const World& w) {
    const UiSystem* ui = w.system<UiSystem>();
    // Without a UI system the height is 0, which makes the ladder's per-row shift 0 as well
    // instead of failing.
    return ui ? static_cast<int>(ui->screenSize(w).y) : 0;
}

} // namespace

// Fills the labels from the saved values first and slides the window in last, so the player sees
// it with its texts in place. The other garage menus move aside in the same pass.
void showoptions2::openStatsWindow() {
    World& w = world();
    backButtons(w, yellow, arrowback);
    tabsHidden(w);
    click(w);
    pivot(w, kP1);
    const PreferenceStore& p = w.prefs();
    setText(w, "wheelie record", "Wheelie record: " + formatNumber(p.getFloat("myrecord"), "#") + " M.");
    setText(w, "max wheeliespeed", "Max wheelie speed: " + formatNumber(p.getInt("fastest"), "#") + " Km/h");
    setText(w, "speed record", "Max speed: " + formatNumber(p.getInt("maxspeed"), "#") + " Km/h");
    // Its own leading digit: 1 s., 0.46 s.
    setText(w, "reaction record", "Reaction record: " + formatNumber(p.getFloat("reaction"), "0.##") + " s.");
    setText(w, "time record3", bestTime(p, "besttime1", "Best mile: ", "Best  mile: -"));
    setText(w, "time record", bestTime(p, "besttime4", "Best 1/4 mile: ", "Best 1/4 mile: -"));
    setText(w, "time record2", bestTime(p, "besttime8", "Best 1/8 mile: ", "Best 1/8 mile: -"));
    setText(w, "total wheelie", "Total Wins: " + std::to_string(p.getInt("totalwins")));
    guarded([&] {
        // With no plays saved the division has no meaning, so this return leaves `ratio` and its
        // label as they were. It ends the lambda alone; the window below still opens.
        if (p.getInt("totalplays") < 1)
            return;
        // Both counts become floats before the division, since whole numbers would give 0 for any
        // ratio below one. 3 wins in 8 plays give 0.375, shown as "37.5 %".
        ratio = static_cast<float>(p.getInt("totalwins")) / static_cast<float>(p.getInt("totalplays"));
        setText(w, "total wins", "Win ratio: " + formatNumber(ratio * 100.0f, "#.#") + " %");
    });
    sliders(w, false);
    move(w, {"mystatswindow"}, Vec3(0));
    move(w, {"paintmenu"}, kH2);
    move(w, {"partsmenu", "partsmenu2", "sellmenu"}, kH1);
}

// `base` is the number of opponents that come before this list: with 200, the first row is
// opponent 201. The start control is switched off while its label asks for a choice.
void showoptions2::openLadder(int base) {
    World& w = world();
    setText(w, "startcompetiontext", "select\nopponent");
    for (Selectable* s : w.require("startcompetion").getComponents<Selectable>())
        s->interactable = false;
    w.require("levelmenu").transform().child(0).object().setActive(true);
    sliders(w, false);
    click(w);
    // A missing enemy object, or one without an OpponentNames component, leaves `names` null; the
    // rows are then still filled, with blank names.
    const OpponentNames* holder = enemy ? enemy->getComponent<OpponentNames>() : nullptr;
    const std::vector<std::string>* names = holder ? &holder->opponentNames() : nullptr;
    Transform& list = contentlevels->transform();
    // The scene may hold fewer rows than kLadderRows, so the child count also bounds the loop.
    for (int i = 0; i < std::min(kLadderRows, list.childCount()); ++i)
        ladderRow(list.child(i), base, i, names);
    move(w, {"levelmenu"}, Vec3(0));
}

// One row of a ladder list: the opponent's name on two lines, its rank label, and its marks.
void showoptions2::ladderRow(Transform& row, int base, int i, const std::vector<std::string>* names) {
    World& w = world();
    // Opponent numbers count from 1 but the names from 0. With base 100 and i 4, the row is
    // opponent 105, takes its name from index 104 and shows rank 96.
    int n = base + 1 + i;
    // An index past the end of the names gives an empty string, so a short list leaves its last
    // rows blank.
    std::string name = names && base + i < static_cast<int>(names->size())
                           ? (*names)[static_cast<size_t>(base + i)]
                           : std::string{};
    for (char& c : name)
        if (c == ' ')
            c = '\n';
    row.child(2).object().requireComponent<Text>().text = name;
    row.child(1).object().requireComponent<Text>().text = std::to_string(100 - i);
    Component& c = row.object().requireComponentNamed(menus::kLadderRowClass);
    // The number and the win mark are written before the check is called, so both are in place
    // when it runs.
    c.setField(menus::kChallengeNumber, n);
    bool beaten = w.prefs().getInt(keys::ladder(keys::Ladder::Beaten, n)) == 1;
    c.setField(menus::kIsWon, beaten ? 1 : 0);
    c.call(menus::kCheck);
    if (beaten) {
        // Each beaten row lowers the whole list by a ninth of the screen height, so the list opens
        // further along as wins add up. The division is in whole pixels: at a height of 1080 one
        // win shifts it by 120, three wins by 360.
        Transform& content = contentlevels->transform();
        Vec3 at = content.position();
        content.setPosition(Vec3(at.x, at.y - static_cast<float>(screenHeight(w) / 9), at.z));
    }
    if (w.prefs().getInt(keys::ladder(keys::Ladder::Open, n)) == 1)
        c.setField(menus::kUnlocked, 1);
}

} // namespace ks
