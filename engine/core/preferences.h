#pragma once
// The preference store the saved game lives in: typed values under case-sensitive keys.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace ks {

/// One stored value: an int, a float or a string.
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// Int, float and string values under keys; an absent key (or one of another kind) reads 0, 0.0 or "".
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    /// The int under `key`, or 0.
    virtual std::int32_t getInt(const std::string& key) const = 0;
    /// The float under `key`, or 0.0.
    virtual float getFloat(const std::string& key) const = 0;
    /// The string under `key`, or "".
    virtual std::string getString(const std::string& key) const = 0;
    virtual void setInt(const std::string& key, std::int32_t value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    /// True when `key` holds a value of any kind.
    virtual bool hasKey(const std::string& key) const = 0;
    /// Removes one key (nothing when it is absent).
    virtual void deleteKey(const std::string& key) = 0;
    /// Removes every key.
    virtual void deleteAll() = 0;
    /// Makes every write so far durable (the frame loop calls it at the end of each frame).
    virtual void commit() = 0;
    /// True while the last commit failed: writes wait for the next one and the save on disk is behind.
    virtual bool commitFailing() const { return false; }
    /// Every key and its value, sorted by key (for --dump and the tests).
    virtual std::map<std::string, PrefValue> entries() const = 0;
};

} // namespace ks
