/*
 * Finds a fixed key by a linear, case-sensitive scan; the result points into the constant table.
 */
#include "game/common/key_table.h"

#include <algorithm>

namespace ks {

const FixedKey* findFixedKey(std::string_view name) {
    auto it =
        std::find_if(kFixedKeys.begin(), kFixedKeys.end(), [&](const FixedKey& k) { return k.name == name; });
    return it == kFixedKeys.end() ? nullptr : &*it;
}

} // namespace ks
