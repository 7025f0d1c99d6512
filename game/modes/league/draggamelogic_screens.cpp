// draggamelogic: the standings rows, the daily result pages, the replay after a race day, and the
// league window's small buttons.
#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/saved_index.h"
#include "game/modes/league/draggamelogic.h"
#include "game/modes/league/names.h"

namespace ks {

namespace {

using namespace league::names;

const Vec4 kPlayerGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr int kPages = kSeriesCount;
/// The replayed rows step down by the canvas height over this.
constexpr int kRowsPerHeight = 18;
/// Replay waits, seconds of scaled time.
constexpr float kBeforeResults = 0.2f;
constexpr float kLoadingShown = 0.5f;
constexpr float kBeforeRows = 0.2f;
constexpr float kRowApart = 0.1f;

/// Page 0 is Pro, page 4 Noob.
int seriesOfPage(int page) {
    return kSeriesCount - page;
}

Text& textOf(Transform& row, int child) {
    return row.child(child).object().requireComponent<Text>();
}

} // namespace

// ---- standings rows ----------------------------------------------------------------------------

void draggamelogic::taytalistanormaalisti() {
    Transform& list = contentlevels->transform();
    for (int place = 1; place <= std::min(kRiderCount, list.childCount()); ++place)
        fillRow(list.child(place - 1).object(), place);
}

void draggamelogic::fillRow(Object& row, int place) {
    Transform& r = row.transform();
    int id = riderAt(place);
    textOf(r, 1).text = std::to_string(place);
    textOf(r, 2).text = nameOf(id);
    textOf(r, 3).text = std::to_string(pointsnew[static_cast<size_t>(place - 1)]);
    if (id < 1 || id > kRiderCount || enemynumber[static_cast<size_t>(id - 1)] != kPlayerRider)
        return;
    if (Image* background = row.getComponent<Image>())
        background->colour = kPlayerGreen;
    textOf(r, 2).colour = kPlayerGreen;
    world().prefs().setInt("myposition", place);
    myposition = place;
}

// ---- result pages ------------------------------------------------------------------------------

void draggamelogic::naytatilastot() {
    world().require(kDailyStats).transform().child(0).object().setActive(true);
    if (nayttovuoro < 0 || nayttovuoro >= kPages) {
        tilastolaskin = 0.0f;
        nayttovuoro = 0;
        nayttaatilastoo = 0;
        return;
    }
    int series = seriesOfPage(nayttovuoro);
    setText(kDailyStatsTitle, std::string(league::seriesName(series)) + " results");
    for (int place = 1; place <= kSeriesSlots; ++place) {
        Transform& row = world().require(kDailyStatsRows[static_cast<size_t>(place - 1)]).transform();
        textOf(row, 2).text = nameOf(gamers[static_cast<size_t>(series - 1)][static_cast<size_t>(place - 1)]);
        if (place < kSeriesSlots)
            textOf(row, 4).text = "+" + std::to_string(league::raceDayPoints(series, place)) + " Points";
    }
    ++nayttovuoro;
}

// ---- results replay ----------------------------------------------------------------------------

void draggamelogic::naytauudettulokset() {
    startRoutine(replayStart());
}

Routine draggamelogic::replayStart() {
    co_await wait(kBeforeResults);
    const PreferenceStore& p = world().prefs();
    for (int s = 1; s <= kSeriesCount; ++s)
        for (int k = 0; k < kSeriesSlots; ++k)
            gamers[static_cast<size_t>(s - 1)][static_cast<size_t>(k)] =
                savedIndex(p, keys::gamers(s, k), 0, kRiderCount, 0);
    updatetoplistslowly();
}

void draggamelogic::updatetoplistslowly() {
    naytalista();
    world().require(kFullSeriesMenu).transform().setLocalPosition(Vec3(9990, 0, 0));
    object().sendMessage("nayttaa");
}

void draggamelogic::nayttaa() {
    startRoutine(replayRows());
}

// Each step waits for its moment counted from the routine's start, so the frames' rounding of the
// 0.1 s waits does not add up over the thirty rows.
Routine draggamelogic::replayRows() {
    const float begun = world().time();
    auto until = [&](float at) { return wait(std::max(0.0f, begun + at - world().time())); };
    world().require(kBikespawn).requireComponentNamed(kBikespawnClass).call(kShowLoading);
    co_await until(kLoadingShown);
    for (Object* old : world().findAllWithTag(kRowTag))
        world().destroy(*old);
    world().require(kLevelMenu).transform().setLocalPosition(Vec3(0));
    naytatilastot();
    nayttaatilastoo = 1;
    co_await until(kLoadingShown + kBeforeRows);
    // The rows sit in the list's own layout (canvas units, not screen pixels): one under the other,
    // the canvas's height over 18 apart, as the standings list lays them out.
    const Canvas* canvas = world().require(kCanvas).getComponent<Canvas>();
    int height = canvas ? static_cast<int>(canvas->referenceResolution.y) : 720;
    Transform& list = contentlevels->transform();
    Quat turn = world().require(kContentRotation).transform().rotation();
    for (int i = 0; i < kRiderCount; ++i) {
        co_await until(kLoadingShown + kBeforeRows + kRowApart * static_cast<float>(i + 1));
        Object& row = world().instantiate(listaobjekti, list.position(), turn);
        row.transform().setParent(&list, false);
        row.transform().setLocalScale(Vec3(1));
        float z = row.transform().localPosition().z;
        row.transform().setLocalPosition(Vec3(0.0f, static_cast<float>(-(height * i) / kRowsPerHeight), z));
        fillRow(row, i + 1);
    }
    for (Object* icon : world().findAllWithTag(kLoadingTag))
        world().destroy(*icon);
}

// ---- the window's buttons ----------------------------------------------------------------------

void draggamelogic::nextday() {
    arvosaatjapituudet();
    world().require(kFullSeriesMenu).transform().setLocalPosition(Vec3(9990, 0, 0));
    taytasarjat();
}

void draggamelogic::restarttaaa() {
    naytalista();
    taytasarjat();
}

void draggamelogic::closeee() {
    tayttaanyt = 0;
}

void draggamelogic::debuggii() {
    world().prefs().setInt("playerisin", 1);
    world().loadScene(kGarageScene);
}

} // namespace ks
