#pragma once
// SqlitePreferences: the saved game in one SQLite file, read into memory at open and written back
// in one transaction per commit.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/preferences.h"
#include "engine/prefs/pref_table.h"

namespace ks {

class SqlitePreferences : public PreferenceStore {
public:
    /// What open() made of a file.
    struct Opened {
        /// The store, or nullptr when the file cannot be used.
        std::unique_ptr<SqlitePreferences> store;
        /// True when another process holds the file locked (it is not damaged).
        bool inUse = false;
        /// Why the file cannot be used, for the player and the log.
        std::string reason;
    };

    /// Opens the save file at `file`, creating it when absent. A file that is not a database, fails
    /// its integrity check or holds something other than a saved game is left exactly as it is.
    static Opened open(const std::filesystem::path& file);

    /// Commits what is still pending.
    ~SqlitePreferences() override;
    SqlitePreferences(const SqlitePreferences&) = delete;
    SqlitePreferences& operator=(const SqlitePreferences&) = delete;

    std::int32_t getInt(const std::string& key) const override;
    float getFloat(const std::string& key) const override;
    std::string getString(const std::string& key) const override;
    void setInt(const std::string& key, std::int32_t value) override { table_.set(key, value); }
    void setFloat(const std::string& key, float value) override { table_.set(key, value); }
    void setString(const std::string& key, const std::string& value) override { table_.set(key, value); }
    bool hasKey(const std::string& key) const override { return table_.find(key) != nullptr; }
    void deleteKey(const std::string& key) override;
    void deleteAll() override;
    /// Writes every change since the last commit in one transaction. On failure nothing is written,
    /// the changes stay pending and the next commit tries again.
    void commit() override;
    bool commitFailing() const override { return failing_; }
    std::map<std::string, PrefValue> entries() const override;

    /// The file this store lives in.
    const std::filesystem::path& file() const { return file_; }
    /// Keys changed since the last successful commit.
    std::size_t pendingWrites() const { return table_.pendingCount(); }

private:
    struct Connection;
    SqlitePreferences(std::unique_ptr<Connection> db, std::filesystem::path file,
                      std::vector<std::pair<std::string, PrefValue>> values);
    /// The value under `key` when it is a `T`, or null.
    template <typename T> const T* get(const std::string& key) const;
    /// Writes the pending changes in one transaction.
    bool writePending();

    std::unique_ptr<Connection> db_;
    std::filesystem::path file_;
    PrefTable table_;
    /// deleteAll() ran since the last commit: the file is emptied before the values are written.
    bool clearPending_ = false;
    bool failing_ = false;
};

} // namespace ks
