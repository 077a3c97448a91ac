#pragma once
// The stored key-value settings: ints, floats and strings under keys of any characters. Values are read from a
// cache; Set, Delete and DeleteAll change the cache and mark the key; Save writes every marked change in one
// SQLite transaction (WAL journal), so after Save returns the changes survive a crash of the process. The sync
// to disk that makes them survive a power loss too follows moments later on a thread of its own
// (SettingsFlusher), so a save never waits for the disk; Close waits for it.
// Without an open database the store keeps values in memory only (tests).
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

struct Settings {
    static constexpr int kBusyTimeoutMs = 2000;

    // Opens (or creates) the database; an empty file is taken as a new database. A file SQLite finds damaged or
    // not a database at all is moved aside to "<file>.bad" with a log line and a fresh one is started. A file held
    // by another program is waited for up to `busyTimeoutMs`. Any other failure (still busy, a folder that cannot
    // be written, a path that is no file) moves nothing: Open logs the reason and returns false, and the store
    // keeps working in memory.
    static bool Open(const std::filesystem::path& file, int busyTimeoutMs = kBusyTimeoutMs);
    static void Close();
    static bool IsOpen();

    // Reads with a default. A key holding a value of another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();
    // Makes every change durable at once (see above for the disk sync). Returns false, with a log line, when the write failed; the changes then
    // stay marked and the next Save tries again.
    static bool Save();
    // Returns once every save so far has been synced to disk.
    static void Flush();

    // Forgets everything in memory and closes the database (tests).
    static void ResetForTests();
};

}  // namespace engine
