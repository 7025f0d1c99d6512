/*
 * Computes a bike's five statistics from its base values, parts and tuning, and drives the garage
 * sliders with them. Saved tuning is read into the amount fields, a part stage and a tuning stage
 * run over the base values, and the results land in the total fields, which feed the sliders and,
 * in the current computation, the saved ride values. The tuning methods write the saved game first
 * and then recompute, because the computation reads tuning from there and not from the sliders. A
 * player's slider move enters through tuneslider.
 */
#include "game/garage/stats/rendertiedot.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "game/common/saved_index.h"
#include "game/garage/garage_calls.h"
#include "game/garage/names.h"
#include "game/garage/parts/saveparts.h"

namespace ks {

namespace {

using keys::Tuning;

/// The camshaft's share of the speed: the current computation and the older one.
constexpr float kCamshaftSpeed = 0.2f;
constexpr float kOldCamshaftSpeed = 0.3f;
// Must keep the order of garage::kTuningSliders: savetunes pairs the two by index, so reordering
// only one would save a value under another tuning's key.
constexpr Tuning kTunings[] = {Tuning::Nitro, Tuning::Camshaft, Tuning::Wheel, Tuning::Air};

/// A tuning value as the computation takes it: never written, 0 or below (a damaged save) count as 1.
float tuningValue(const PreferenceStore& prefs, const std::string& key) {
    float v = prefs.getFloat(key);
    // The result is above 0 in every case, which tuningStage relies on when it divides by the
    // camshaft, wheel and air values.
    return v > 0.0f ? v : 1.0f;
}

/// A saved part level: 0 (never written) counts as 1.
int levelOf(const PreferenceStore& prefs, const std::string& key) {
    int v = prefs.getInt(key);
    return v == 0 ? 1 : v;
}

Slider& slider(World& world, std::string_view name) {
    return world.require(name).requireComponent<Slider>();
}

} // namespace

void rendertiedot::describe(Describe<rendertiedot>& d) {
    d.name("rendertiedot")
        .field("name", &rendertiedot::name)
        .field("prize", &rendertiedot::prize)
        .field("unlocked", &rendertiedot::unlocked)
        .field("mopo", &rendertiedot::mopo)
        .field("speed", &rendertiedot::speed)
        .field("acc", &rendertiedot::acc)
        .field("wheelie", &rendertiedot::wheelie)
        .field("grip", &rendertiedot::grip)
        .field("durability", &rendertiedot::durability)
        .field("boughtrim", &rendertiedot::boughtrim)
        .field("boughtmotor", &rendertiedot::boughtmotor)
        .field("boughtchasis", &rendertiedot::boughtchasis)
        .field("boughtsuspension", &rendertiedot::boughtsuspension)
        .field("boughtturbo", &rendertiedot::boughtturbo)
        .field("boughtnitro", &rendertiedot::boughtnitro)
        .field("totalspeed", &rendertiedot::totalspeed)
        .field("totalacc", &rendertiedot::totalacc)
        .field("totalwheelie", &rendertiedot::totalwheelie)
        .field("totalgrip", &rendertiedot::totalgrip)
        .field("totaldurability", &rendertiedot::totaldurability)
        .field("nitroamount", &rendertiedot::nitroamount)
        .field("camshaftamount", &rendertiedot::camshaftamount)
        .field("wheelamount", &rendertiedot::wheelamount)
        .field("airamount", &rendertiedot::airamount)
        .field("loadfrompre", &rendertiedot::loadfrompre)
        .method("calculatepowers3", &rendertiedot::calculatepowers3)
        .method("calculatepowers", &rendertiedot::calculatepowers)
        .method("tallennastatsit", &rendertiedot::tallennastatsit)
        .method("savetunes", &rendertiedot::savetunes)
        .method("resettunes", &rendertiedot::resettunes)
        .method("checkstatus", &rendertiedot::checkstatus);
}

void rendertiedot::calculatepowers3() {
    readTuning();
    // The flag is cleared by the load, so later computations keep `paidparts` as it is. That lets
    // a previewed variant survive a tuning change until something sets the flag to 1 again.
    if (loadfrompre == 1)
        loadParts();
    showTuning();
    BikeStatistics stage = partStage(base(), paidparts);
    store(stage);
    store(tuningStage(stage, {nitroamount, camshaftamount, wheelamount, airamount}, kCamshaftSpeed));
    showStatistics();
    tallennastatsit();
}

// Rereads the six levels on every call, whereas calculatepowers3 keeps its variants between calls.
// With the camshaft share of 0.3, neutral tuning multiplies speed by about 1.43 instead of 1.32.
void rendertiedot::calculatepowers() {
    const PreferenceStore& prefs = world().prefs();
    boughtrim = levelOf(prefs, keys::oldPart(mopo, keys::OldPart::Rim));
    boughtmotor = levelOf(prefs, keys::oldPart(mopo, keys::OldPart::Exhaust));
    boughtchasis = levelOf(prefs, keys::oldPart(mopo, keys::OldPart::Brake));
    boughtsuspension = levelOf(prefs, keys::oldPart(mopo, keys::OldPart::Suspension));
    boughtturbo = levelOf(prefs, keys::oldPart(mopo, keys::OldPart::Turbo));
    boughtnitro = levelOf(prefs, keys::oldPart(mopo, keys::OldPart::Nitro));
    readTuning();
    showTuning();
    BikeStatistics stage = legacyStage(
        base(), {boughtrim, boughtmotor, boughtchasis, boughtsuspension, boughtturbo, boughtnitro});
    store(tuningStage(stage, {nitroamount, camshaftamount, wheelamount, airamount}, kOldCamshaftSpeed));
    showStatistics();
    // The parts shop's price display.
    Object& parts = world().require(garage::kPartsButton);
    // The field and its text are reset together so that the price on show matches the one
    // saveparts holds.
    parts.requireComponent<saveparts>().prize = 0;
    parts.transform().child(1).object().requireComponent<Text>().text = "0";
}

// These keys carry no bike number: they hold the values of the last bike computed, and each call
// overwrites those of the one before.
void rendertiedot::tallennastatsit() {
    PreferenceStore& prefs = world().prefs();
    prefs.setInt("arvospeed", totalspeed);
    prefs.setInt("arvoacc", totalacc);
    prefs.setInt("arvowheelie", totalwheelie);
    prefs.setInt("arvogrip", totalgrip);
    prefs.setInt("arvodura", totaldurability);
}

void rendertiedot::savetunes() {
    PreferenceStore& prefs = world().prefs();
    // Saves all four sliders, not just the one that moved, so the other three must already show
    // this bike's values; showTuning sees to that in every computation.
    for (int i = 0; i < 4; ++i)
        prefs.setFloat(keys::tuning(mopo, kTunings[i]), slider(world(), garage::kTuningSliders[i]).value);
    // Also writes the saved values back to the sliders, so a slider left at 0 is saved as 0 but
    // jumps to 1 here.
    calculatepowers3();
}

void rendertiedot::resettunes() {
    PreferenceStore& prefs = world().prefs();
    for (Tuning t : kTunings)
        prefs.setFloat(keys::tuning(mopo, t), 1.0f);
    for (std::string_view s : garage::kTuningSliders)
        slider(world(), s).setValue(1.0f);
    calculatepowers3();
}

void rendertiedot::readTuning() {
    const PreferenceStore& prefs = world().prefs();
    nitroamount = tuningValue(prefs, keys::tuning(mopo, Tuning::Nitro));
    camshaftamount = tuningValue(prefs, keys::tuning(mopo, Tuning::Camshaft));
    wheelamount = tuningValue(prefs, keys::tuning(mopo, Tuning::Wheel));
    airamount = tuningValue(prefs, keys::tuning(mopo, Tuning::Air));
}

// A damaged variant counts as stock.
void rendertiedot::loadParts() {
    paidparts = fittedVariants(world().prefs(), mopo);
    loadfrompre = 0;
}

// Set from code: the sliders do not report this back as a player's change.
void rendertiedot::showTuning() {
    // Same order as garage::kTuningSliders, since values and sliders are matched by index.
    const float values[] = {nitroamount, camshaftamount, wheelamount, airamount};
    for (int i = 0; i < 4; ++i)
        slider(world(), garage::kTuningSliders[i]).setValue(values[i]);
}

void rendertiedot::showStatistics() {
    // Same order as garage::kStatisticSliders; a swap here would show one statistic on another's
    // slider.
    const int values[] = {totalspeed, totalacc, totalwheelie, totalgrip, totaldurability};
    for (int i = 0; i < 5; ++i)
        slider(world(), garage::kStatisticSliders[i]).setValue(static_cast<float>(values[i]));
}

void rendertiedot::store(const BikeStatistics& s) {
    totalspeed = s.speed;
    totalacc = s.acc;
    totalwheelie = s.wheelie;
    totalgrip = s.grip;
    totaldurability = s.durability;
}

BikeStatistics rendertiedot::base() const {
    // Filled by position, and all five are ints, so reordering the members of BikeStatistics would
    // still compile but mix up the statistics.
    return {speed, acc, wheelie, grip, durability};
}

void tuneslider::describe(Describe<tuneslider>& d) {
    d.name("tuneslider").method("valuechangee", &tuneslider::valuechangee);
}

// Looks the bike up on each change instead of holding it, so the change reaches whichever bike is
// on show now. savetunes sets the sliders again, but since those writes are not reported as a
// player's change, it does not come back here.
void tuneslider::valuechangee() {
    world().require(garage::kShownBike).requireComponent<rendertiedot>().savetunes();
}

} // namespace ks
