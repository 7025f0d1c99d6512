#pragma once
// Saves a careless player or an attacker could leave behind: every key the game knows, each at one
// extreme value of its kind, so the game's readers meet values no garage ever wrote.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/run.h"
#include "app/save_entry.h"
#include "game/common/key_table.h"
#include "game/common/keys.h"
#include "game/common/ranges.h"
#include "tests/app/fixture.h"

namespace ks::test {

/// The values of one hostile save: ints, floats and strings.
struct Extremes {
    std::int32_t i;
    float f;
    std::string s;
    const char* label;
};

/// INT_MIN, INT_MAX, -1 and NaN, each round with a float and a text of its own sort.
inline std::vector<Extremes> extremes() {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr float kHuge = std::numeric_limits<float>::max();
    return {
        {kMin, -kHuge, "", "INT_MIN, -FLT_MAX"},
        {kMax, std::numeric_limits<float>::infinity(), std::string(5000, 'W'), "INT_MAX, infinity"},
        {-1, -1.0f, "\x1b[2J\x1b]0;title\x07", "-1"},
        {kMax, std::numeric_limits<float>::quiet_NaN(), "\xff\xfe not text", "NaN"},
    };
}

namespace hostile_detail {

inline void add(std::vector<app::SaveEntry>& out, std::string key, KeyKind kind, const Extremes& v) {
    PrefValue value = kind == KeyKind::Int     ? PrefValue(v.i)
                      : kind == KeyKind::Float ? PrefValue(v.f)
                                               : PrefValue(v.s);
    out.push_back({std::move(key), std::move(value)});
}

} // namespace hostile_detail

/// Every fixed key and every numbered key (all bikes, slots, variants, riders, opponents, ghost samples)
/// at the values of `v`, each under its own kind.
inline std::vector<app::SaveEntry> hostileSave(const Extremes& v) {
    using hostile_detail::add;
    using namespace keys;
    std::vector<app::SaveEntry> out;
    for (const FixedKey& k : kFixedKeys)
        add(out, std::string(k.name), k.kind(), v);
    // The first-run block writes two bikes more than the garage has.
    for (int b = 0; b < kBikeCount + 2; ++b) {
        for (int s = 1; s <= 17; ++s) {
            add(out, parts(b, s), KeyKind::Int, v);
            for (int n = 1; n <= kVariantCount; ++n)
                add(out, partsPaid(b, s, n), KeyKind::Int, v);
        }
        for (Upgrade u : {Upgrade::Motor, Upgrade::Rpm, Upgrade::Suspension, Upgrade::Turbo}) {
            add(out, upgrade(b, u), KeyKind::Int, v);
            add(out, upgradePaid(b, u), KeyKind::Int, v);
        }
        for (Tuning t : {Tuning::Nitro, Tuning::Camshaft, Tuning::Wheel, Tuning::Air})
            add(out, tuning(b, t), KeyKind::Float, v);
        for (Surface s : {Surface::Chassis, Surface::Rim1, Surface::Rim2, Surface::Body, Surface::Seat})
            for (int c = 1; c <= 3; ++c)
                add(out, colour(b, s, c), KeyKind::Float, v);
        for (OldPart p : {OldPart::Rim, OldPart::Exhaust, OldPart::Brake, OldPart::Suspension, OldPart::Turbo,
                          OldPart::Nitro}) {
            add(out, oldPart(b, p), KeyKind::Int, v);
            add(out, oldPartPaid(b, p), KeyKind::Int, v);
        }
        for (Palette p : {Palette::Body, Palette::Rim, Palette::Chassis})
            add(out, palette(b, p), KeyKind::Int, v);
        add(out, paintMopo(b), KeyKind::Int, v);
        add(out, stickerMopo(b), KeyKind::Int, v);
        add(out, unlocked(b), KeyKind::Int, v);
    }
    for (int t = 1; t <= 9; ++t)
        add(out, unlockedMaa(t), KeyKind::Int, v);
    for (int c = 1; c <= 500; ++c)
        for (Ladder mark : {Ladder::Beaten, Ladder::Open})
            add(out, ladder(mark, c), KeyKind::Int, v);
    for (int a = 1; a <= 54; ++a)
        add(out, achiDone(a), KeyKind::Int, v);
    for (int id = 1; id <= kRiderCount; ++id) {
        add(out, rider(Rider::Name, id), KeyKind::String, v);
        for (Rider r : {Rider::Points, Rider::Bike, Rider::Number, Rider::Position})
            add(out, rider(r, id), KeyKind::Int, v);
    }
    for (int k = 0; k < kSeriesSlots; ++k) {
        add(out, enemyList(k), KeyKind::Int, v);
        for (int n = 1; n <= kSeriesCount; ++n)
            add(out, gamers(n, k), KeyKind::Int, v);
    }
    for (int i = 0; i < 10; ++i)
        for (Ghost g : {Ghost::PositionX, Ghost::PositionY, Ghost::PositionZ, Ghost::RotationX,
                        Ghost::RotationY, Ghost::RotationZ, Ghost::RotationW})
            add(out, ghost(6, g, i), KeyKind::Float, v);
    return out;
}

/// What a played run left.
struct Played {
    int code = -1;
    /// The saved game at the end of the run.
    std::map<std::string, PrefValue> save;
    /// What the run printed as its reasons.
    std::string err;
};

/// One headless run of `scene` as the binary makes it, stepped by frames of 1/60 s: `sets` written
/// first, `script` as its input, for `seconds`; its data folder is `dir`/data.
inline Played play(const std::string& scene, std::vector<app::SaveEntry> sets, const std::string& script,
                   float seconds, std::uint32_t seed, const std::filesystem::path& dir) {
    writeFile(dir / "input.script", script);
    app::Options options;
    options.headless = true;
    options.scene = scene;
    options.seconds = seconds;
    options.seed = seed;
    options.script = (dir / "input.script").string();
    options.dataDir = dir / "data";
    options.sets = std::move(sets);
    std::ostringstream out, err;
    app::Run run(options, out, err);
    Played p;
    p.code = run.start({});
    if (p.code == 0) {
        while (run.running())
            run.frame(1.0f / 60.0f);
        p.save = run.world().prefs().entries();
        p.code = run.finish();
    }
    p.err = err.str();
    return p;
}

} // namespace ks::test
