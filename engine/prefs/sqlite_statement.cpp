/*
 * Wraps one prepared SQLite statement in an owning handle, and builds on it the one-shot queries
 * and the check of a file at opening. A failed prepare leaves the handle null, so callers ask ok()
 * before they bind or step. The free functions keep their statement local, so it is finalized when
 * they return and holds no read open on the connection.
 */
#include "engine/prefs/sqlite_statement.h"

#include <utility>

namespace ks::prefs {

Statement::Statement(sqlite3* db, std::string_view sql) {
    // The length is passed, so the view needs no terminating zero. Only the first statement in the
    // text is compiled, and text holding just spaces or comments succeeds with a null handle,
    // which ok() also reports as false.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement::Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

bool Statement::bind(int index, std::int64_t value) {
    return sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

bool Statement::bind(int index, std::string_view value) {
    return sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8) ==
           SQLITE_OK;
}

int Statement::step() {
    return sqlite3_step(stmt_);
}

bool Statement::run() {
    int rc;
    while ((rc = step()) == SQLITE_ROW) {
    }
    // The result is taken before the reset, which readies the statement for new bindings whether
    // the run succeeded or failed.
    bool done = rc == SQLITE_DONE;
    reset();
    return done;
}

void Statement::reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

std::string Statement::columnText(int column) const {
    // Text is fetched before its size because the fetch may convert the value to UTF-8 and change
    // the byte count. An SQL NULL gives a null pointer and so an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

Problem problemOf(sqlite3* db, const std::string& what) {
    int code = sqlite3_errcode(db);
    bool busy = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    return {what + ": " + sqlite3_errmsg(db), busy};
}

std::optional<std::int64_t> singleInt(sqlite3* db, std::string_view sql) {
    Statement s(db, sql);
    if (!s.ok() || s.step() != SQLITE_ROW)
        return std::nullopt;
    return s.columnInt(0);
}

std::optional<std::string> singleText(sqlite3* db, std::string_view sql) {
    Statement s(db, sql);
    if (!s.ok() || s.step() != SQLITE_ROW)
        return std::nullopt;
    return s.columnText(0);
}

bool exec(sqlite3* db, std::string_view sql) {
    Statement s(db, sql);
    return s.ok() && s.run();
}

std::optional<Problem> readable(sqlite3* db) {
    // SQLite opens files lazily, so this first query is what makes it read the file and notice a
    // lock or a foreign format.
    if (!singleInt(db, "SELECT count(*) FROM sqlite_schema"))
        return problemOf(db, "cannot read it");
    auto check = singleText(db, "PRAGMA integrity_check");
    if (!check)
        return problemOf(db, "cannot check it");
    // A sound database gives the single row "ok"; otherwise the first row describes a problem and
    // goes into the reason.
    if (*check != "ok")
        return Problem{"its integrity check failed: " + *check};
    return std::nullopt;
}

} // namespace ks::prefs
