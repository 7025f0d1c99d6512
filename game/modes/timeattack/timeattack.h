#pragma once
// The time-attack track: a lap clock between passages of the goal gate, the bike sampled every 0.1 s,
// the record lap kept in memory and in the saved game, and a ghost bike that replays it.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ks {

class PreferenceStore;

/// A lap's path: one position and one rotation per 0.1 s sample; both lists have the same length.
struct GhostPath {
    std::vector<Vec3> paikat;
    std::vector<Quat> asennot;
    size_t size() const { return paikat.size(); }
};

/// The ghost path of map `maa` in the saved game: the samples from 0 up to the first one that is not
/// whole (a key missing, a value not finite, a rotation of no length), with a warning for a broken one.
GhostPath loadGhostPath(const PreferenceStore& prefs, int maa);
/// Writes `path` as map `maa`'s ghost, `zOffset` added to each stored z, and deletes the keys of
/// samples beyond its length, so the saved ghost is this path whole.
void saveGhostPath(PreferenceStore& prefs, int maa, const GhostPath& path, float zOffset = 0.0f);

/// `from` turned and stretched toward `to` (both vectors from the world origin) by the fraction `t`.
Vec3 slerpVector(Vec3 from, Vec3 to, float t);

class timeattack : public Component {
public:
    KS_COMPONENT(timeattack)

    /// Where a new ghost appears, and its Euler angles.
    static constexpr Vec3 kGhostAt{11340.8f, 4.12f, 108.3f};
    static constexpr Vec3 kGhostAngles{0.0f, 90.0f, 0.0f};
    /// The share of the gap to the record sample the ghost closes each frame.
    static constexpr float kChase = 0.03f;
    static constexpr float kSampleEvery = 0.1f;

    float time = 0.0f;
    /// Best lap of this scene load; the scene's value, lowered to the saved best at start.
    float record = 666.0f;
    int checkpoint = 1;
    int running = 0;
    int maa = 6;
    std::vector<Vec3> paikat;
    std::vector<Quat> asennot;
    Handle<Object> mopo;
    std::vector<Vec3> ennatyspaikat;
    std::vector<Quat> ennatysasennot;
    /// The current ghost; at first the scene's ghost model.
    Handle<Object> ghostt;
    int laskurii = 0;
    /// The template a new ghost is made from (the scene's ghost model).
    std::string ghostmodel = "ghost";

    void start() override;
    void fixedUpdate() override;
    void update() override;

    void checkpointnow();
    /// The goal gate: ends the lap, tests it for a record and starts the next.
    void startrace();
    /// A lap end without a record test, for wiring in the scene.
    void startrace2();
    /// The sampler, every 0.1 s.
    void updateposition();
    /// Looks the bike up 1 s later and starts the clock.
    void findparts();

private:
    Routine findBike();
    void loadRecordPath();
    void startFromSavedBest();
    void replaceGhost();
    bool newRecord() const;
    void keepRecord();
    void keepPath(float zOffset);
    void resetLap();
    Object& bike() const;
};

} // namespace ks
