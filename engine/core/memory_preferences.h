#pragma once
// The preference store's null twin: values in memory only.
#include <map>
#include <string>

#include "engine/core/preferences.h"

namespace ks {

/// A store that lives in memory only: the null twin for tests and runs without a data folder.
class MemoryPreferences : public PreferenceStore {
public:
    std::int32_t getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
    void setFloat(const std::string& key, float value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
    void deleteKey(const std::string& key) override { values_.erase(key); }
    void deleteAll() override { values_.clear(); }
    void commit() override {}
    std::map<std::string, PrefValue> entries() const override { return values_; }

private:
    std::map<std::string, PrefValue> values_;
};

} // namespace ks
