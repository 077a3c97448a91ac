/*
 * Keeps settings as typed values in memory and stores them in an SQLite table. Getters and setters
 * work on memory alone; a change is also noted as dirty, and Save writes what is dirty in one
 * transaction. Open loads the stored rows and lays the dirty entries over them, while Close saves
 * nothing, so a caller who wants changes kept must call Save first. All of this shares one Store
 * without a lock, so calls must not overlap across threads.
 */
#include "engine/store/Settings.h"

#include <sqlite3.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/store/SettingsFlusher.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    sqlite3* db = nullptr;
    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    // One entry per key, so several changes between saves cost one write: setting 1 and then 2
    // writes only 2.
    std::map<std::string, std::optional<Value>, std::less<>> dirty;  // nullopt: delete
    // Tells Save to delete all rows before it applies dirty.
    bool clearAll = false;
    // Prepared on the first save and kept: a save in the middle of a round costs no SQL parsing.
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::unique_ptr<SettingsFlusher> flusher;  // started by the first save
};

Store& S() {
    static Store s;
    return s;
}

bool Exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        log::Error("settings: {} failed: {}", sql, err ? err : "unknown error");
        sqlite3_free(err);
        return false;
    }
    return true;
}

// Loads every row; false when the table cannot be read.
bool LoadAll(sqlite3* db, std::map<std::string, Value, std::less<>>& out) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        std::string key(reinterpret_cast<const char*>(k), static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        int kind = sqlite3_column_int(st, 1);
        int type = sqlite3_column_type(st, 2);
        // Kinds are 0 for int, 1 for float and 2 for text, as Save binds them. The value column
        // has no declared type, so the stored type is checked as well: kind 0 with a text value is
        // skipped with a warning, not converted.
        if (kind == 0 && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st, 2);
            // SQLite integers have 64 bits and the variant holds an int, so 3000000000 is skipped
            // rather than cut to a wrong number.
            if (v < INT32_MIN || v > INT32_MAX) {
                log::Warn("settings: value of '{}' is out of range; ignored", key);
                continue;
            }
            out[key] = static_cast<int>(v);
        } else if (kind == 1 && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            // SQLite converts here, so a whole number stored as the integer 2 is read as 2.0.
            double v = sqlite3_column_double(st, 2);
            if (!std::isfinite(v)) {
                log::Warn("settings: value of '{}' is not a finite number; ignored", key);
                continue;
            }
            out[key] = static_cast<float>(v);
        } else if (kind == 2 && type == SQLITE_TEXT) {
            const unsigned char* t = sqlite3_column_text(st, 2);
            // The length comes from SQLite, so text with a zero byte inside is kept whole.
            out[key] = std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, 2)));
        } else {
            log::Warn("settings: stored value of '{}' has an unknown form; ignored", key);
        }
    }
    sqlite3_finalize(st);
    // Any other ending means reading stopped early, and a partial set of rows must not pass for
    // the whole table.
    return rc == SQLITE_DONE;
}

// What an attempt to open the database came to. Only SQLite's own verdict that the file is damaged or is not a
// database counts as damage; busy, locked, read-only or unopenable files are left exactly as they are.
struct OpenAttempt {
    sqlite3* db = nullptr;
    bool damaged = false;
    std::string reason;
};

bool IsDamage(int rc) {
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and 267
    // & 0xff is 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

OpenAttempt Refuse(sqlite3* db, int rc, const char* step) {
    OpenAttempt a;
    a.damaged = IsDamage(rc);
    // The message belongs to the connection, so it is copied before the close. A failed open
    // usually still hands back a connection, which has to be closed too.
    a.reason = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    if (db) sqlite3_close(db);
    return a;
}

// The quick check's verdict: SQLITE_OK for "ok", SQLITE_CORRUPT for any finding, else the error that stopped it.
int QuickCheck(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
    if (rc != SQLITE_OK) return sqlite3_extended_errcode(db);
    rc = sqlite3_step(st);
    int verdict = SQLITE_OK;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(st, 0);
        // A sound database gives the single row "ok". Any other first row is already a finding, so
        // the rest need not be read.
        if (!text || std::string_view(reinterpret_cast<const char*>(text)) != "ok") verdict = SQLITE_CORRUPT;
    } else {
        verdict = sqlite3_extended_errcode(db);
    }
    sqlite3_finalize(st);
    return verdict;
}

OpenAttempt OpenDatabase(const std::filesystem::path& file, int busyTimeoutMs,
                         std::map<std::string, Value, std::less<>>& values) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) return Refuse(db, rc, "open");
    // Another program (a backup, an inspector) may hold the file for a moment: wait for it rather than fail.
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // Open passes the same map to a second attempt, and a first one that failed while reading may
    // have left rows in it.
    values.clear();
    // Comes before the statements below, so that they are not run on a file already known to be
    // damaged.
    rc = QuickCheck(db);
    if (rc != SQLITE_OK) return Refuse(db, rc, "check");
    // NORMAL sync: a commit is safe from a crash of the process at once; SettingsFlusher syncs it to disk.
    for (const char* sql : {"PRAGMA synchronous=NORMAL", "PRAGMA journal_mode=WAL",
                            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
                            "NULL, value)"}) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            return Refuse(db, sqlite3_extended_errcode(db), sql);
    }
    if (!LoadAll(db, values)) return Refuse(db, sqlite3_extended_errcode(db), "read");
    OpenAttempt a;
    a.db = db;
    return a;
}

void MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    // The log and shared-memory files must go too, or they would lie beside the fresh database as
    // if they were its own. "s.db-wal" becomes "s.db.bad-wal", the name SQLite looks for when
    // "s.db.bad" is opened.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path from = file.string() + suffix;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::path to = file.string() + ".bad" + suffix;
        // Only the latest damaged copy is kept; an earlier .bad file makes way for it.
        std::filesystem::remove(to, ec);
        std::filesystem::rename(from, to, ec);
        // A file that cannot be renamed is deleted, losing its content, because the path must be
        // free for a new database.
        if (ec) std::filesystem::remove(from, ec);
    }
}

template <class T>
std::optional<T> Lookup(std::string_view key) {
    auto& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end()) return std::nullopt;
    // A value of another type counts as absent: after SetFloat, GetInt on the same key returns its
    // default. Has still returns true.
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

bool Prepare(sqlite3* db, sqlite3_stmt*& st, const char* sql) {
    // Close sets the pointers back to null, so a statement is never reused with a later
    // connection.
    if (st) return true;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) return true;
    log::Error("settings: cannot prepare {}: {}", sql, sqlite3_errmsg(db));
    return false;
}

// Runs a prepared statement that returns no rows, ready to run again.
bool Run(sqlite3_stmt* st) {
    bool done = sqlite3_step(st) == SQLITE_DONE;
    // Reset after a failure too, since SQLite refuses new bindings on a statement that was stepped
    // and not reset.
    sqlite3_reset(st);
    return done;
}

// Changes both maps together, so getters see the new value at once and Save finds it later.
void Put(std::string_view key, Value v) {
    auto& s = S();
    s.values.insert_or_assign(std::string(key), v);
    s.dirty.insert_or_assign(std::string(key), std::optional<Value>(std::move(v)));
}

}  // namespace

bool Settings::Open(const std::filesystem::path& file, int busyTimeoutMs) {
    Close();
    auto& s = S();
    s.file = file;
    std::error_code ec;
    // SQLite takes a zero-length file for a new database, so the damage check would not mention
    // it; this line leaves a trace in the log.
    if (std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec)
        log::Info("settings: {} is empty; it starts as a new settings database", file.string());
    std::map<std::string, Value, std::less<>> loaded;
    OpenAttempt attempt = OpenDatabase(file, busyTimeoutMs, loaded);
    // One retry only: if the fresh file cannot be opened either, the run continues in memory.
    if (!attempt.db && attempt.damaged) {
        log::Error("settings: {} is damaged ({}); moved aside to {}.bad and started fresh", file.string(),
                   attempt.reason, file.string());
        MoveAside(file);
        attempt = OpenDatabase(file, busyTimeoutMs, loaded);
    }
    if (!attempt.db) {
        log::Error(
            "settings: cannot use {} ({}); it is left as it is and settings are kept in memory only for "
            "this run",
            file.string(), attempt.reason);
        return false;
    }
    s.db = attempt.db;
    // Changes made before the database opened stay and are written by the next Save.
    for (auto& [k, v] : s.dirty)
        if (v)
            loaded.insert_or_assign(k, *v);
        else
            loaded.erase(k);
    s.values = std::move(loaded);
    return true;
}

void Settings::Close() {
    auto& s = S();
    s.flusher.reset();
    // Statements go before the connection, because sqlite3_close refuses while any remain.
    // Finalizing null does nothing, so Close may be called twice or when nothing was opened.
    for (sqlite3_stmt** st : {&s.begin, &s.commit, &s.upsert, &s.remove}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (s.db) sqlite3_close(s.db);
    s.db = nullptr;
}

void Settings::Flush() {
    // The flusher exists only after a successful save; before that there is nothing to wait for.
    if (auto& flusher = S().flusher) flusher->WaitSynced();
}

bool Settings::IsOpen() { return S().db != nullptr; }

int Settings::GetInt(std::string_view key, int d) { return Lookup<int>(key).value_or(d); }
float Settings::GetFloat(std::string_view key, float d) { return Lookup<float>(key).value_or(d); }
std::string Settings::GetString(std::string_view key, std::string_view d) {
    auto v = Lookup<std::string>(key);
    return v ? *v : std::string(d);
}
void Settings::SetInt(std::string_view key, int value) { Put(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Put(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }
bool Settings::Has(std::string_view key) { return S().values.find(key) != S().values.end(); }

void Settings::Delete(std::string_view key) {
    auto& s = S();
    auto it = s.values.find(key);
    if (it != s.values.end()) s.values.erase(it);
    // Noted even when the key is not in memory: its row may have been skipped while loading, or
    // the database may not be open yet.
    s.dirty.insert_or_assign(std::string(key), std::nullopt);
}

void Settings::DeleteAll() {
    auto& s = S();
    s.values.clear();
    // Earlier changes no longer matter once all rows go, but later ones do: SetInt on "a",
    // DeleteAll, then SetInt on "b" leaves just "b".
    s.dirty.clear();
    s.clearAll = true;
}

bool Settings::Save() {
    auto& s = S();
    if (!s.db) {
        // Running in memory only is not a failure, so the result is true and the values stay
        // readable. The pending changes are dropped, so a database opened later does not receive
        // them.
        s.dirty.clear();
        s.clearAll = false;
        return true;
    }
    if (s.dirty.empty() && !s.clearAll) return true;
    bool ok = Prepare(s.db, s.begin, "BEGIN IMMEDIATE") && Prepare(s.db, s.commit, "COMMIT") &&
              Prepare(s.db, s.upsert, "INSERT OR REPLACE INTO settings (key, kind, value) VALUES (?1, ?2, ?3)") &&
              Prepare(s.db, s.remove, "DELETE FROM settings WHERE key = ?1");
    if (!ok) return false;
    // IMMEDIATE asks for the write lock now, so a database that stays busy past the timeout fails
    // here, before anything has changed.
    if (!Run(s.begin)) {
        log::Error("settings: save failed: {}", sqlite3_errmsg(s.db));
        return false;
    }
    // Must precede the loop, or it would delete the rows the loop writes.
    if (s.clearAll) ok = Exec(s.db, "DELETE FROM settings");
    for (auto it = s.dirty.begin(); ok && it != s.dirty.end(); ++it) {
        const std::string& key = it->first;
        // An entry without a value stands for a deletion, which needs only the key bound.
        sqlite3_stmt* st = it->second ? s.upsert : s.remove;
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (it->second) {
            const Value& v = *it->second;
            if (auto* i = std::get_if<int>(&v)) {
                // These kind numbers are part of the stored format. LoadAll must agree with them,
                // or existing rows would be skipped or misread.
                sqlite3_bind_int(st, 2, 0);
                sqlite3_bind_int64(st, 3, *i);
            } else if (auto* f = std::get_if<float>(&v)) {
                sqlite3_bind_int(st, 2, 1);
                sqlite3_bind_double(st, 3, *f);
            } else {
                const auto& str = std::get<std::string>(v);
                sqlite3_bind_int(st, 2, 2);
                sqlite3_bind_text(st, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
            }
        }
        ok = Run(st);
    }
    if (!ok) {
        log::Error("settings: save failed: {}", sqlite3_errmsg(s.db));
        // dirty and clearAll are left as they are, so the next Save tries the whole batch again.
        Exec(s.db, "ROLLBACK");
        return false;
    }
    if (!Run(s.commit)) {
        log::Error("settings: COMMIT failed: {}", sqlite3_errmsg(s.db));
        // A COMMIT that fails because the database is busy leaves the transaction open, and the
        // next BEGIN would then fail.
        Exec(s.db, "ROLLBACK");
        return false;
    }
    if (!s.flusher) s.flusher = std::make_unique<SettingsFlusher>(s.file);
    s.flusher->Committed();
    // Forgotten only now that the commit has succeeded.
    s.dirty.clear();
    s.clearAll = false;
    return true;
}

void Settings::ResetForTests() {
    Close();
    auto& s = S();
    // Close leaves the values and pending changes in memory, so they are cleared here to keep one
    // test from affecting the next.
    s.values.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.file.clear();
}

}  // namespace engine
