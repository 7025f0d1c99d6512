#pragma once
// Statement: one prepared SQLite statement with bound parameters, and the checks every SQLite file of
// the game gets when it opens (the saved game, the local backend).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sqlite3.h>

namespace ks::prefs {

/// Owns a prepared statement; parameters are always bound, never pasted into the SQL.
class Statement {
public:
    Statement() = default;
    /// Prepares `sql` on `db`; check ok() and the connection's error message afterwards.
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    /// Binds parameter `index` (1-based); false on failure. Text is not copied: it must stay as it is
    /// until the statement has run.
    bool bind(int index, std::int64_t value);
    bool bind(int index, std::string_view value);
    /// One step: SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    /// Steps to the end; true when the statement finished without error.
    bool run();
    /// Makes the statement ready to run again and clears its bindings.
    void reset();

    int columnType(int column) const { return sqlite3_column_type(stmt_, column); }
    std::int64_t columnInt(int column) const { return sqlite3_column_int64(stmt_, column); }
    std::string columnText(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

/// Why a file cannot be used; `inUse` when another process only holds it locked (it is not damaged).
struct Problem {
    std::string reason;
    bool inUse = false;
};

/// `what` with the connection's last error.
Problem problemOf(sqlite3* db, const std::string& what);
/// The first column of the first row of `sql`; the statement is finished before this returns.
std::optional<std::int64_t> singleInt(sqlite3* db, std::string_view sql);
std::optional<std::string> singleText(sqlite3* db, std::string_view sql);
/// Runs `sql` to its end; true on success.
bool exec(sqlite3* db, std::string_view sql);
/// Whether the file can be read at all and passes its integrity check.
std::optional<Problem> readable(sqlite3* db);

} // namespace ks::prefs
