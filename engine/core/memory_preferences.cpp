/*
 * Reads typed values from the in-memory map, where a missing key and a key of another type look
 * the same to the caller.
 */
#include "engine/core/memory_preferences.h"

namespace ks {

std::int32_t MemoryPreferences::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return 0;
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : 0;
}

float MemoryPreferences::getFloat(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return 0.0f;
    // No conversion takes place: after setInt stores 3 under a key, getFloat on it gives 0.
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : 0.0f;
}

std::string MemoryPreferences::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end())
        return {};
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string();
}

} // namespace ks
