/*
 * Looks names up by linear scan; the first match wins, so entries registered before inherit() hide
 * the base's.
 */
#include "engine/core/class_info.h"

namespace ks {

const FieldInfo* ClassInfo::field(std::string_view n) const {
    for (const auto& f : fields)
        if (f.name == n)
            return &f;
    return nullptr;
}

const MethodInfo* ClassInfo::method(std::string_view n) const {
    for (const auto& m : methods)
        if (m.name == n)
            return &m;
    return nullptr;
}

} // namespace ks
