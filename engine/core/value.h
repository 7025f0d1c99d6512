#pragma once
// Values that cross the by-name boundary: registered fields, invoke and button arguments, --set.
#include <optional>
#include <string>
#include <variant>

#include "engine/core/math.h"

namespace ks {

/// The kinds a registered field or a method argument can have.
enum class Kind { None, Int, Float, Bool, String, Vec3 };

/// One value of one of the kinds; monostate is "no value".
using Value = std::variant<std::monostate, int, float, bool, std::string, Vec3>;

/// The kind a value holds.
Kind kindOf(const Value& v);
/// "int", "float", "bool", "string", "vec3" or "none".
const char* kindName(Kind k);
/// `v` as kind `k`: ints and floats convert to each other and to bool; nullopt when they cannot.
std::optional<Value> convertValue(const Value& v, Kind k);
/// A short text of a value, for logs.
std::string describeValue(const Value& v);

template <class T> constexpr Kind kindFor();
template <> constexpr Kind kindFor<int>() {
    return Kind::Int;
}
template <> constexpr Kind kindFor<float>() {
    return Kind::Float;
}
template <> constexpr Kind kindFor<bool>() {
    return Kind::Bool;
}
template <> constexpr Kind kindFor<std::string>() {
    return Kind::String;
}
template <> constexpr Kind kindFor<Vec3>() {
    return Kind::Vec3;
}

} // namespace ks
