#pragma once
// The bike model table: bike index 0 to kBikeCount - 1 (the "mopo" of the saved game and the number in every
// per-bike key) to the resource name of its ride model and the tachometer face it rides with.
#include <array>
#include <optional>
#include <string_view>

#include "game/common/ranges.h"

namespace ks {

struct BikeModelEntry {
    /// Template name of the ride model.
    std::string_view resource;
    /// True for the slow machines, whose tachometer shows the slow face.
    bool slowFace;
};

/// Every model, by bike index.
inline constexpr std::array<BikeModelEntry, kBikeCount> kBikeModelTable{{
    {"mopo1manki", true},
    {"mopo2isorengasmopo", true},
    {"mopo3kevari1", true},
    {"mopo4cbr", false},
    {"mopo5atv1", true},
    {"mopo6cross", false},
    {"mopo7fighter", false},
    {"mopo8streetbike750cc", false},
    {"mopo9atv2", false},
    {"mopo10harley", true},
    {"mopo11r1", false},
    {"mopo12bking", false},
    {"mopo13k8", false},
    {"mopo14busa", false},
    {"mopo15turbinebike", false},
    {"mopo16h2", false},
    {"mopo17dragbike", false},
    {"mopo18dragbike2", false},
}};

/// The entry of a bike index, or nullopt outside the range.
std::optional<BikeModelEntry> bikeModelOf(int bike);

} // namespace ks
