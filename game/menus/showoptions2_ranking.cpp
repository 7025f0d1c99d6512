// showoptions2 in the garage: the ranking window and its four online leaderboards.
#include "engine/core/world.h"
#include "game/menus/backendoma.h"
#include "game/menus/garage_menu_steps.h"
#include "game/menus/showoptions2.h"

namespace ks {

using namespace menu;

namespace {

constexpr const char* kRankingWindow = "dailyrankingmenu";

} // namespace

void showoptions2::openRanking() {
    World& w = world();
    backButtons(w, yellow, arrowback);
    click(w);
    move(w, {kRankingWindow}, Vec3(0));
    move(w, {"mystatswindow"}, kH4);
    move(w, {"paintmenu"}, kH2);
    move(w, {"partsmenu", "partsmenu2", "sellmenu"}, kH1);
    sliders(w, false);
    drag(w, false);
    tabsHidden(w);
}

// The board's rows come later, from the backend's answers.
void showoptions2::openBoard(int board) {
    World& w = world();
    if (board == 0)
        pivot(w, kP1);
    w.require(kRankingWindow).transform().child(0).object().setActive(true);
    click(w);
    backendoma& backend = w.require("backend").requireComponent<backendoma>();
    void (backendoma::*boards[])() = {&backendoma::gotoleadernow, &backendoma::gotoleadernow3,
                                      &backendoma::gotoleadernow4, &backendoma::gotoleadernow4b};
    (backend.*boards[board])();
    move(w, {"mystatswindow"}, kH4);
    move(w, {"paintmenu"}, kH2);
    // The 1/8-mile board leaves the variant picker where it is.
    if (board == 2)
        move(w, {"partsmenu", "sellmenu"}, kH1);
    else
        move(w, {"partsmenu", "partsmenu2", "sellmenu"}, kH1);
    tabsHidden(w);
    sliders(w, false);
}

} // namespace ks
