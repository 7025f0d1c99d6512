/*
 * Times laps and keeps the fastest one as a path for a ghost to follow. While running is 1, fixed
 * steps add to time and updateposition appends the bike's pose to paikat and asennot, raising
 * laskurii. That counter is also the ghost's place in the record lists, so both bikes are compared
 * at the same moment of their laps. startrace judges the lap just ended, stores a record and only
 * then clears the lap state.
 */
#include "game/modes/timeattack/timeattack.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/common/keys.h"
#include "game/common/number_format.h"
#include "game/modes/names.h"

namespace ks {

namespace {

using namespace modes::names;
using keys::Ghost;

// Reader and writer share this order: cells 0 to 2 are the position, cells 3 to 6 the rotation as
// x, y, z, w. A change here must be matched in the indices of loadGhostPath, saveGhostPath and
// readSample.
constexpr std::array<Ghost, 7> kSampleKeys{Ghost::PositionX, Ghost::PositionY, Ghost::PositionZ,
                                           Ghost::RotationX, Ghost::RotationY, Ghost::RotationZ,
                                           Ghost::RotationW};
/// A rotation shorter than this is no rotation: the sample is broken.
constexpr float kLeastRotation = 1e-3f;

/// Sample i of map `maa`, or nullopt with the reason when it is not whole.
std::optional<std::array<float, 7>> readSample(const PreferenceStore& prefs, int maa, int i,
                                               std::string& why) {
    std::array<float, 7> v{};
    for (size_t k = 0; k < kSampleKeys.size(); ++k) {
        std::string key = keys::ghost(maa, kSampleKeys[k], i);
        if (!prefs.hasKey(key)) {
            why = key + " is missing";
            return std::nullopt;
        }
        v[k] = prefs.getFloat(key);
        // A float read of an int or string key gives 0; those kinds are told apart by their own reads.
        if (v[k] == 0.0f && (prefs.getInt(key) != 0 || !prefs.getString(key).empty())) {
            why = key + " is not a float";
            return std::nullopt;
        }
        if (!std::isfinite(v[k])) {
            why = key + " is not a number";
            return std::nullopt;
        }
    }
    if (std::sqrt(v[3] * v[3] + v[4] * v[4] + v[5] * v[5] + v[6] * v[6]) < kLeastRotation) {
        why = "its rotation has no length";
        return std::nullopt;
    }
    return v;
}

/// The lap time in whole seconds as the record keeps it: "#" rounds halves away from zero.
int wholeSeconds(float seconds) {
    std::string digits = formatNumber(seconds, "#");
    try {
        return digits.empty() ? 0 : std::stoi(digits);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

// Position X of sample i decides whether the path goes on, so i is also the number of samples
// already taken. A break at sample 40 keeps 0 to 39, and both lists stay equally long because they
// are filled together.
GhostPath loadGhostPath(const PreferenceStore& prefs, int maa) {
    GhostPath path;
    for (int i = 0; prefs.hasKey(keys::ghost(maa, Ghost::PositionX, i)); ++i) {
        std::string why;
        std::optional<std::array<float, 7>> v = readSample(prefs, maa, i, why);
        if (!v) {
            log::warn(
                "the saved ghost of map {} is broken at sample {} ({}): it plays the {} samples before it",
                maa, i, why, i);
            break;
        }
        path.paikat.emplace_back((*v)[0], (*v)[1], (*v)[2]);
        // Quat takes w first, while the samples hold it last, in cell 6.
        path.asennot.push_back(glm::normalize(Quat((*v)[6], (*v)[3], (*v)[4], (*v)[5])));
    }
    return path;
}

// Samples overwrite the old ones from 0 up, then the tail goes: a path of 250 over an old one of
// 300 deletes 250 to 299. zOffset goes into the stored numbers, not into path.
void saveGhostPath(PreferenceStore& prefs, int maa, const GhostPath& path, float zOffset) {
    for (size_t s = 0; s < path.size(); ++s) {
        int i = static_cast<int>(s);
        Vec3 p = path.paikat[s];
        Quat q = path.asennot[s];
        const std::array<float, 7> v{p.x, p.y, p.z + zOffset, q.x, q.y, q.z, q.w};
        for (size_t k = 0; k < kSampleKeys.size(); ++k)
            prefs.setFloat(keys::ghost(maa, kSampleKeys[k], i), v[k]);
    }
    // An older, longer ghost would otherwise go on behind the new one at the next start.
    for (int i = static_cast<int>(path.size()); prefs.hasKey(keys::ghost(maa, Ghost::PositionX, i)); ++i)
        for (Ghost k : kSampleKeys)
            prefs.deleteKey(keys::ghost(maa, k, i));
}

// Direction and length are blended apart: the direction turns along the arc, the length changes
// linearly. Halfway from (1, 0, 0) to (0, 2, 0) the angle is 90 degrees and the length 1.5, giving
// about (1.06, 1.06, 0).
Vec3 slerpVector(Vec3 from, Vec3 to, float t) {
    float a = glm::length(from);
    float b = glm::length(to);
    // A zero vector has no direction to divide out, so this case moves in a straight line.
    if (a == 0.0f || b == 0.0f)
        return from + (to - from) * t;
    Vec3 u = from / a;
    Vec3 v = to / b;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    float cosine = glm::clamp(glm::dot(u, v), -1.0f, 1.0f);
    float angle = std::acos(cosine);
    float length = a + (b - a) * t;
    // Nearly equal directions would divide by a sine near 0 below.
    if (angle < 1e-6f)
        return glm::normalize(u + (v - u) * t) * length;
    float s = std::sin(angle);
    Vec3 dir = u * (std::sin((1.0f - t) * angle) / s) + v * (std::sin(t * angle) / s);
    return dir * length;
}

void timeattack::describe(Describe<timeattack>& d) {
    d.name("timeattack")
        .field("time", &timeattack::time)
        .field("record", &timeattack::record)
        .field("checkpoint", &timeattack::checkpoint)
        .field("running", &timeattack::running)
        .field("maa", &timeattack::maa)
        .field("laskurii", &timeattack::laskurii)
        .templateName("ghostmodel", &timeattack::ghostmodel)
        .method("checkpointnow", &timeattack::checkpointnow)
        .method("startrace", &timeattack::startrace)
        .method("startrace2", &timeattack::startrace2)
        .method("updateposition", &timeattack::updateposition)
        .method("findparts", &timeattack::findparts);
}

// ---- the hooks ---------------------------------------------------------------------------------

void timeattack::start() {
    // The search waits a second and then sets running to 1, so the clock starts without a gate
    // being passed.
    call("findparts");
    invokeRepeating("updateposition", 1.0f, kSampleEvery);
    loadRecordPath();
    startFromSavedBest();
}

void timeattack::fixedUpdate() {
    if (running == 1)
        time += World::kFixedStep;
}

void timeattack::update() {
    if (running != 1 || ennatyspaikat.empty() || !ghostt)
        return;
    // The target is the sample after the one the current lap has reached. With a record of 200
    // samples the last target is 199, at laskurii 198; from 199 on the ghost stays where it is.
    size_t next = static_cast<size_t>(laskurii) + 1;
    if (next >= ennatyspaikat.size())
        return;
    Transform& ghost = ghostt->transform();
    if (laskurii == 0) {
        ghost.setPosition(ennatyspaikat[0]);
        return;
    }
    // A frame covers 3% of what is left, so the ghost trails its target and its speed depends on
    // the frame rate.
    ghost.setPosition(slerpVector(ghost.position(), ennatyspaikat[next], kChase));
    ghost.setRotation(glm::slerp(ghost.rotation(), ennatysasennot[next], kChase));
}

// ---- the operations ----------------------------------------------------------------------------

void timeattack::checkpointnow() {
    checkpoint += 1;
}

void timeattack::startrace() {
    guarded([&] {
        if (Object* old = world().find(kGhost))
            world().destroy(*old);
        mopo = bike();
    });
    replaceGhost();
    if (!ennatyspaikat.empty() && mopo)
        ghostt->transform().setPosition(mopo->transform().position() + Vec3(0.0f, 0.0f, -1.0f));
    running = 1;
    // The test and the storing need checkpoint, time and the samples, all of which resetLap
    // clears. The kept path is the one the new ghost then follows.
    if (newRecord()) {
        keepRecord();
        keepPath(0.0f);
    }
    resetLap();
}

void timeattack::startrace2() {
    running = 0;
    if (checkpoint >= 2) {
        record = time;
        keepPath(2.0f);
    }
    laskurii = 0;
}

void timeattack::updateposition() {
    if (running != 1)
        return;
    // Stopping the clock keeps later ticks from starting another search while findBike waits its
    // second; findBike sets running again.
    if (!mopo) {
        running = 0;
        call("findparts");
        return;
    }
    paikat.push_back(mopo->transform().position());
    asennot.push_back(mopo->transform().rotation());
    laskurii += 1;
}

void timeattack::findparts() {
    startRoutine(findBike());
}

// ---- the steps ---------------------------------------------------------------------------------

Routine timeattack::findBike() {
    co_await wait(1.0f);
    mopo = bike();
    running = 1;
}

void timeattack::loadRecordPath() {
    GhostPath path = loadGhostPath(world().prefs(), maa);
    ennatyspaikat = std::move(path.paikat);
    ennatysasennot = std::move(path.asennot);
}

void timeattack::startFromSavedBest() {
    // The saved best is whole seconds; 0 is none.
    int best = world().prefs().getInt("timeattack");
    if (best > 0 && static_cast<float>(best) < record)
        record = static_cast<float>(best);
}

void timeattack::replaceGhost() {
    const Transform& canvas = world().require(kCanvas).transform();
    Object& ghost = world().instantiate(ghostmodel, canvas.position(), canvas.rotation());
    ghost.transform().setPosition(kGhostAt);
    ghost.transform().setEulerAngles(kGhostAngles);
    ghost.setName(std::string(kGhost));
    ghostt = ghost;
}

bool timeattack::newRecord() const {
    // checkpoint starts at 1, so a first pass of the goal with no gate before it sets no record.
    // After resetLap a lap needs two gates.
    return checkpoint > 1 && time < record;
}

void timeattack::keepRecord() {
    int whole = wholeSeconds(time);
    world().prefs().setInt("timeattack", whole);
    record = time;
    world().require(kSound1).requireComponentNamed(kSoundBoard).call(kRecordCheer);
    world().require(kLapRecord).requireComponent<Text>().text = "Lap time: " + std::to_string(whole);
}

void timeattack::keepPath(float zOffset) {
    // Copies, since the current samples are still needed for saving and resetLap clears them
    // afterwards. The ghost of this scene gets the unshifted positions.
    ennatyspaikat = paikat;
    ennatysasennot = asennot;
    saveGhostPath(world().prefs(), maa, GhostPath{paikat, asennot}, zOffset);
}

void timeattack::resetLap() {
    checkpoint = 0;
    time = 0.0f;
    paikat.clear();
    asennot.clear();
    laskurii = 0;
}

Object& timeattack::bike() const {
    return world().require(kBike);
}

} // namespace ks
