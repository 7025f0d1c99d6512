#pragma once
// The JSON vocabulary of --dump and --watch: floats are printed as floats (0.3, not 0.30000001192092896).
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/preferences.h"
#include "engine/core/value.h"

namespace ks::app {

/// A JSON document whose numbers with a fraction are single-precision floats.
using Json =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

/// A position or other vector as [x, y, z].
Json toJson(Vec3 v);
/// A registered field's value; "no value" is null, a vec3 is [x, y, z].
Json toJson(const Value& v);
/// A saved-game value as {"kind": "int"|"float"|"string", "value": ...}.
Json toJson(const PrefValue& v);

} // namespace ks::app
