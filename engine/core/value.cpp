/*
 * Identifies, converts and prints the variant that carries values by name. kindOf maps the
 * variant's index to a Kind, and the other functions build on that, so a new alternative in Value
 * needs a case in each switch here.
 */
#include "engine/core/value.h"

#include <fmt/format.h>

namespace ks {

// The case numbers are positions in the Value variant, so reordering its alternatives would
// silently change the kinds.
Kind kindOf(const Value& v) {
    switch (v.index()) {
    case 1:
        return Kind::Int;
    case 2:
        return Kind::Float;
    case 3:
        return Kind::Bool;
    case 4:
        return Kind::String;
    case 5:
        return Kind::Vec3;
    default:
        return Kind::None;
    }
}

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Int:
        return "int";
    case Kind::Float:
        return "float";
    case Kind::Bool:
        return "bool";
    case Kind::String:
        return "string";
    case Kind::Vec3:
        return "vec3";
    case Kind::None:
        break;
    }
    return "none";
}

std::optional<Value> convertValue(const Value& v, Kind k) {
    Kind from = kindOf(v);
    if (from == k)
        return v;
    // Int, float and bool share one path through double, which holds any 32-bit int exactly; a
    // string or Vec3 leaves this empty.
    auto number = [&]() -> std::optional<double> {
        if (auto* i = std::get_if<int>(&v))
            return *i;
        if (auto* f = std::get_if<float>(&v))
            return *f;
        if (auto* b = std::get_if<bool>(&v))
            return *b ? 1.0 : 0.0;
        return std::nullopt;
    }();
    switch (k) {
    case Kind::Int:
        if (auto* f = std::get_if<float>(&v))
            return Value(static_cast<int>(*f));
        if (number)
            return Value(static_cast<int>(*number));
        break;
    case Kind::Float:
        if (number)
            return Value(static_cast<float>(*number));
        break;
    case Kind::Bool:
        if (number)
            return Value(*number != 0.0);
        break;
    case Kind::None:
        // An engaged optional holding "no value", unlike the nullopt below, which means the
        // conversion failed.
        return Value{};
    default:
        break;
    }
    return std::nullopt;
}

std::string describeValue(const Value& v) {
    switch (kindOf(v)) {
    case Kind::Int:
        return fmt::format("{}", std::get<int>(v));
    case Kind::Float:
        return fmt::format("{}", std::get<float>(v));
    case Kind::Bool:
        return std::get<bool>(v) ? "true" : "false";
    case Kind::String:
        // The quotes tell the string "12" from the int 12 in a log.
        return fmt::format("\"{}\"", std::get<std::string>(v));
    case Kind::Vec3: {
        Vec3 p = std::get<Vec3>(v);
        return fmt::format("({}, {}, {})", p.x, p.y, p.z);
    }
    case Kind::None:
        break;
    }
    return "none";
}

} // namespace ks
