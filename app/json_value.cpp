/*
 * Overloads that turn engine values into JSON; for the two variants, the type held at run time
 * picks the JSON type.
 */
#include "app/json_value.h"

namespace ks::app {

Json toJson(Vec3 v) {
    return Json::array({v.x, v.y, v.z});
}

Json toJson(const Value& v) {
    return std::visit(
        [](const auto& x) -> Json {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return nullptr;
            else if constexpr (std::is_same_v<T, Vec3>)
                return toJson(x);
            else
                return x;
        },
        v);
}

Json toJson(const PrefValue& v) {
    // Looked up by the variant's index, so this order has to match the order of PrefValue's
    // alternatives.
    const char* kinds[] = {"int", "float", "string"};
    Json out = Json::object();
    out["kind"] = kinds[v.index()];
    std::visit([&](const auto& x) { out["value"] = x; }, v);
    return out;
}

} // namespace ks::app
