#pragma once
// SqlitePreferences: the saved game in one SQLite file, read into memory at open and written back
// in one transaction per commit.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/preferences.h"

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
    void setInt(const std::string& key, std::int32_t value) override { set(key, value); }
    void setFloat(const std::string& key, float value) override { set(key, value); }
    void setString(const std::string& key, const std::string& value) override { set(key, value); }
    bool hasKey(const std::string& key) const override { return values_.count(key) != 0; }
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
    std::size_t pendingWrites() const;

private:
    struct Connection;
    SqlitePreferences(std::unique_ptr<Connection> db, std::filesystem::path file,
                      std::map<std::string, PrefValue> values);
    /// A value in memory, and its place in `pending_` while it waits for the next commit (else -1).
    struct Stored {
        PrefValue value;
        std::int64_t pendingSlot = -1;
    };
    /// A key changed since the last commit: written with `stored`, or deleted when that is null.
    struct Change {
        std::string key;
        Stored* stored;
    };
    void set(const std::string& key, PrefValue value);
    /// Puts the changes in key order, one per key.
    void sortPending();
    /// Writes the pending changes in one transaction.
    bool writePending();
    /// Empties the table and writes every value, in the open transaction.
    bool rewriteAll();

    std::unique_ptr<Connection> db_;
    std::filesystem::path file_;
    // Hashed: a record ghost writes tens of thousands of keys with long shared prefixes in one frame.
    std::unordered_map<std::string, Stored> values_;
    /// In the order of their first change; a key deleted and written again is listed twice.
    std::vector<Change> pending_;
    bool clearPending_ = false;
    bool failing_ = false;
};

} // namespace ks
