/*
 * Lays out the drag league's screens on windows already parked in the garage canvas and wires them
 * to one draggamelogic component. The column and list builders leave handles to their texts and
 * rows in that component. The Join and Next day buttons call it by object name and method name,
 * while the menu buttons open and close windows through the showoptions2 switch. Two templates,
 * registered apart from the windows, supply further standings rows and the first-opening hint
 * under names that the league and its open button hold as text.
 */
#include "content/garage/league_window.h"

#include <algorithm>
#include <string>

#include "content/common/anchors.h"
#include "content/common/sprites.h"
#include "content/data/colours.h"
#include "content/data/drag_riders.h"
#include "content/garage/garage_ui.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/showoptions2.h"
#include "game/modes/league/draggamelogic.h"

namespace ks::content {

namespace {

// Registered as a template below and stored in the league's listaobjekti; both sides must keep
// using this one name.
constexpr const char* kRowTemplate = "leaguerow";
constexpr const char* kHintTemplate = "leaguehint";
/// Rows of the standings step down by this (the canvas height over 18, as the replay places them).
constexpr float kRowPitch = 40.0f;
/// Weather icons for weather 0 to 3: sun, clouds, dusk, night.
const Vec4 kWeatherColours[4] = {
    {1.0f, 0.85f, 0.2f, 1}, {0.7f, 0.75f, 0.8f, 1}, {0.95f, 0.5f, 0.25f, 1}, {0.25f, 0.3f, 0.6f, 1}};

/// "Viktor Salo" becomes "V. Salo": the league lists its riders by initial and surname.
std::string leagueName(std::string_view full) {
    // Only the first blank counts: "Anna Maria Berg" becomes "A. Maria Berg", and a name without a
    // blank comes back whole.
    size_t blank = full.find(' ');
    if (full.empty() || blank == std::string_view::npos)
        return std::string(full);
    return std::string(1, full[0]) + ". " + std::string(full.substr(blank + 1));
}

/// Resizes a parked window of the canvas to `size` and gives it a title.
Object& window(World& world, std::string_view name, Vec2 size, std::string title) {
    // The window must already stand in the world and carry an Image. An empty title adds no label,
    // as for "levelmenu", whose pages bring headings of their own.
    Object& w = world.require(name);
    RectTransform::ensure(w).place(kCentre, kCentre, kCentre, size);
    w.requireComponent<Image>().colour = kListBackground;
    if (!title.empty())
        garageLabel(world, "title", w.transform(), {kTop, Vec2(0, -26), Vec2(size.x, 44)}, 30,
                    std::move(title), kGold);
    return w;
}

/// A standings row: its background, the mark (child 0, off), the place, the name and the points.
Object& standingsRow(World& world, Transform& parent) {
    // At 36 high in a pitch of 40, rows leave a gap of 4. The order of creation sets the child
    // order: mark 0, place 1, name 2, points 3.
    Object& row =
        garagePanel(world, "leaguerowobject", parent, {kTop, Vec2(0), Vec2(560, kRowPitch - 4)}, kListRow);
    row.setTag("challengelevel");
    Object& mark = garagePanel(world, "mark", row.transform(), {kLeft, Vec2(18, 0), Vec2(26, 26)}, kGold);
    mark.setActive(false);
    garageLabel(world, "place", row.transform(), {kLeft, Vec2(60, 0), Vec2(60, 36)}, 22, "");
    garageLabel(world, "name", row.transform(), {kCentre, Vec2(-20, 0), Vec2(300, 36)}, 22, "");
    garageLabel(world, "points", row.transform(), {kRight, Vec2(-60, 0), Vec2(100, 36)}, 22, "", kGold);
    return row;
}

// Each column hands two of its texts to the league: the count goes to namelista and the names to
// namelist, both at cell s - 1, so series 3 fills cell 2.
void seriesColumns(World& world, Transform& w, draggamelogic& league) {
    for (int s = 1; s <= kSeriesCount; ++s) {
        std::string n = std::to_string(s);
        // The five columns are centred at -460, -230, 0, 230 and 460. At 215 wide they leave gaps
        // of 15, and the outer ones end at 567.5, inside the window's half width of 600.
        float x = -460.0f + 230.0f * static_cast<float>(s - 1);
        Object& column =
            garagePanel(world, "series" + n, w, {kCentre, Vec2(x, -10), Vec2(215, 440)}, kListRow);
        Transform& c = column.transform();
        garageLabel(world, "seriesname", c, {kTop, Vec2(0, -22), Vec2(210, 36)}, 26,
                    std::string(league::seriesName(s)), kAccentOrange);
        garagePanel(world, "saaimage" + n, c, {kTop, Vec2(-60, -70), Vec2(50, 50)}, Vec4(1));
        garageLabel(world, "pituustext" + n, c, {kTop, Vec2(30, -70), Vec2(130, 36)}, 22, "");
        league.namelista[static_cast<size_t>(s - 1)] = Handle<Text>(garageLabel(
            world, "namelist" + n + "a", c, {kTop, Vec2(0, -116), Vec2(200, 36)}, 26, "0/4", kGold));
        Text& list = garageLabel(world, "namelist" + n, c, {kCentre, Vec2(0, -40), Vec2(205, 190)}, 18, "");
        list.alignment = TextAnchor::UpperCenter;
        league.namelist[static_cast<size_t>(s - 1)] = Handle<Text>(list);
        // The method name is put together from the series number: the button of series 3 calls
        // into3 on the object "gamelogic".
        garageButton(world, "seriesbutton" + n, c, {Vec2(0.5f, 0), Vec2(0, 36), Vec2(170, 52)}, "Join",
                     UiCall::onNamed("gamelogic", "into" + n), kGoGreen);
    }
}

void leagueWindow(World& world, draggamelogic& league) {
    Object& w = window(world, "levelwindow", Vec2(1200, 600), "Drag league");
    Transform& t = w.transform();
    garageLabel(world, "dailytext", t, {kTopLeft, Vec2(110, -26), Vec2(200, 40)}, 28, "Day 1");
    seriesColumns(world, t, league);
    garageLabel(world, "leaguehelp", t, {Vec2(0.5f, 0), Vec2(-80, 26), Vec2(760, 36)}, 20,
                "Join a series before it fills up: a full table starts the race day.");
    menuButton(world, "standingsbutton", t, {Vec2(1, 0), Vec2(-130, 30), Vec2(200, 46)}, "Standings", 10,
               "showopti", kGarageButton);
    menuButton(world, "closebutton", t, {Vec2(1, 1), Vec2(-28, -24), Vec2(44, 40)}, "X", 15, "hideoptions",
               kDangerRed);
}

// Uses the first child of the parked window as the holder, so nothing may be put in front of that
// child beforehand. The scrolling part is nested: the view clips, the list inside it moves, and
// the rows hang from the list.
void standingsList(World& world, draggamelogic& league) {
    Object& menu = window(world, "levelmenu", Vec2(1200, 640), "");
    // The window itself is clear: the standings and the ladder lists bring their own backgrounds, and
    // the ladder leaves the opponent stand in sight beside its list.
    menu.requireComponent<Image>().colour = Vec4(0);
    // On from the start: the replay shows the window without the cases that switch it on.
    Transform& holder = menu.transform().child(0);
    holder.object().setActive(true);
    RectTransform::ensure(holder.object()).stretch();
    Object& panel = world.create("standingspanel", &holder);
    RectTransform::ensure(panel).stretch();
    panel.addComponent<Image>().colour = kListBackground;
    Transform& content = panel.transform();
    garageLabel(world, "standingstitle", content, {kTopLeft, Vec2(300, -26), Vec2(560, 40)}, 28, "Standings",
                kGold);
    Object& view = garagePanel(world, "standingsview", content, {kLeft, Vec2(300, -20), Vec2(580, 560)},
                               Vec4(0, 0, 0, 0.35f));
    view.addComponent<RectMask>();
    Object& list = world.create("Contentlevels", &view.transform());
    // The list is as tall as all its rows together, 40 for each rider, which gives the scroll view
    // its range.
    RectTransform::ensure(list).place(kTop, kTop, kTop, Vec2(560, kRowPitch * kRiderCount));
    list.transform().setLocalPosition(Vec3(0, -kRowPitch / 2 - 2, 0));
    // standingsRow gives each row the same place, so the loop spreads them: row 0 at 0, row 1 at
    // -40, row 3 at -120. Without it they would lie on top of one another.
    for (int i = 0; i < kRiderCount; ++i)
        standingsRow(world, list.transform())
            .transform()
            .setLocalPosition(Vec3(0, -kRowPitch * static_cast<float>(i), 0));
    view.addComponent<ScrollRect>().content = Handle<RectTransform>(list.requireComponent<RectTransform>());
    league.contentlevels = Handle<Object>(list);
}

/// The result page: child 0 of "dailystats", beside the standings in the same window.
void resultPage(World& world) {
    // Moves the parked page into the standings window. At 520 wide and centred 300 right of the
    // middle it spans 40 to 560, clear of the standings on the left. Its child 0 keeps the active
    // state it was parked with, unlike the standings' holder, which is switched on.
    Object& stats = world.require("dailystats");
    stats.transform().setParent(&world.require("levelmenu").transform(), false);
    RectTransform::ensure(stats).place(kCentre, kCentre, kCentre, Vec2(520, 400));
    stats.transform().setLocalPosition(Vec3(300, 0, 0));
    // The outer image is cleared because the background sits on child 0: switching that child off
    // then hides the whole page.
    stats.requireComponent<Image>().colour = Vec4(0, 0, 0, 0);
    Transform& page = stats.transform().child(0);
    RectTransform::ensure(page.object()).stretch();
    page.object().addComponent<Image>().colour = kLeaguePage;
    garageLabel(world, "dailystatstext", page, {kTop, Vec2(0, -34), Vec2(500, 48)}, 32, "", kGold);
    // Rows step down by 70 and are 60 high: place 1 stands at -120 and place 2 at -190, with 10
    // between them.
    for (int place = 1; place <= kSeriesSlots; ++place) {
        Object& row =
            garagePanel(world, "dailystatsobject" + std::to_string(place), page,
                        {kTop, Vec2(0, -50.0f - 70.0f * static_cast<float>(place)), Vec2(480, 60)}, kListRow);
        Transform& r = row.transform();
        garageLabel(world, "place", r, {kLeft, Vec2(30, 0), Vec2(50, 50)}, 28, std::to_string(place),
                    kAccentOrange);
        garagePanel(world, "medal", r, {kLeft, Vec2(70, 0), Vec2(20, 20)}, place == 1 ? kGold : Vec4(0.6f));
        garageLabel(world, "name", r, {kCentre, Vec2(-30, 0), Vec2(240, 50)}, 24, "");
        // Left without text, it still takes child 3 of the row and puts the points at child 4.
        garageLabel(world, "gap", r, {kRight, Vec2(-150, 0), Vec2(10, 50)}, 12, "");
        garageLabel(world, "points", r, {kRight, Vec2(-70, 0), Vec2(130, 50)}, 22, "", kGold);
    }
}

void fullSeriesPanel(World& world) {
    Object& p = window(world, "fullseriesmenu", Vec2(560, 280), "All series are full");
    Transform& t = p.transform();
    garageLabel(world, "fullseriestext", t, {kCentre, Vec2(0, 20), Vec2(520, 90)}, 22,
                "Today's race day goes on without you.\nJoin a series sooner tomorrow.");
    garageButton(world, "nextdaybutton", t, {Vec2(0.5f, 0), Vec2(0, 44), Vec2(220, 56)}, "Next day",
                 UiCall::onNamed("gamelogic", "nextday"), kGoGreen);
    menuButton(world, "closebutton", t, {Vec2(1, 1), Vec2(-28, -24), Vec2(44, 40)}, "X", 2222, "hideoptions",
               kDangerRed);
}

draggamelogic& leagueComponent(World& world) {
    auto& league = world.create("gamelogic").addComponent<draggamelogic>();
    for (const DragRider& r : dragRiders())
        league.ridernames.push_back(leagueName(r.name));
    // The loop's length comes from saakuva, so kWeatherColours must have a colour for each of its
    // cells; a fifth cell would read past the four colours.
    for (size_t i = 0; i < league.saakuva.size(); ++i)
        league.saakuva[i] = discSprite("weather" + std::to_string(i), kWeatherColours[i]);
    league.listaobjekti = kRowTemplate;
    return league;
}

} // namespace

// The order matters: the component first, because the windows store handles in it; the result page
// after the standings, whose holder must be child 0 of the shared window; giveMenuLooks after the
// last menu button, because it reaches only switches that exist when it runs.
void buildLeagueWindow(World& world) {
    draggamelogic& league = leagueComponent(world);
    Transform& canvas = world.require("Canvas").transform();
    leagueWindow(world, league);
    standingsList(world, league);
    resultPage(world);
    fullSeriesPanel(world);
    Object& open = menuButton(world, "shopbutton", canvas, {Vec2(1, 0), Vec2(-150, 132), Vec2(260, 64)},
                              "LEAGUE", 1, "showopti", kAccentOrange);
    open.requireComponent<showoptions2>().playerhelper1a = kHintTemplate;
    giveMenuLooks(world);
    // Under the windows it opens and under the menus of the right side, which stand over it when open.
    drawUnder(world, open.transform(),
              {"levelwindow", "paintmenu", "partsmenu", "upgradeskehys", "statspohja"});
}

// A switch without a yellow sprite takes all three sprites from "primarybackbutton", and the
// others are left alone, so a second call after adding buttons changes only the new switches. Both
// that button and "gamelogic" must exist.
void giveMenuLooks(World& world) {
    const showoptions2& looks = world.require("primarybackbutton").requireComponent<showoptions2>();
    for (showoptions2* s : world.findAllOfType<showoptions2>())
        if (!s->yellow) {
            s->yellow = looks.yellow;
            s->empty = looks.empty;
            s->arrowback = looks.arrowback;
        }
    draggamelogic& league = world.require("gamelogic").requireComponent<draggamelogic>();
    league.yellow = looks.yellow;
    league.arrowback = looks.arrowback;
}

void registerLeagueTemplates(World& world) {
    world.registerTemplate(kRowTemplate, [](World& w) -> Object& {
        // standingsRow needs a parent, so the row is built under a throwaway holder. It is
        // detached before the holder is destroyed, since a parent takes its children with it.
        Object& holder = w.create("leaguerowholder");
        Object& row = standingsRow(w, holder.transform());
        row.transform().setParent(nullptr, false);
        w.destroy(holder);
        return row;
    });
    world.registerTemplate(kHintTemplate, [](World& w) -> Object& {
        Object& hint = w.create("leaguehint");
        // Over the foot of the league window, clear of its columns and its Standings button.
        RectTransform::ensure(hint).place(Vec2(0.5f, 0.05f), Vec2(0.5f, 0.05f), kCentre, Vec2(740, 70));
        hint.addComponent<Image>().colour = Vec4(0.1f, 0.3f, 0.12f, 0.95f);
        garageLabel(w, "hinttext", hint.transform(), {kCentre, Vec2(-30, 0), Vec2(620, 80)}, 22,
                    "Your first league day! Join the Noob series, or you will be seated there.");
        menuButton(w, "closebutton", hint.transform(), {kRight, Vec2(-30, 0), Vec2(44, 40)}, "X", 12,
                   "hideoptions", kDangerRed);
        return hint;
    });
}

} // namespace ks::content
