#pragma once
// The player's key-value preference store: ints, floats and strings, persisted in SQLite.
//
// Reads come from memory. Every set is written to the database at once (WAL, not synced), so a
// killed process loses nothing; Save() also makes it survive a power cut. A set whose write fails
// (a full disk, a read-only file) keeps its value in memory and waits: every Save, and Close,
// writes what waits until it succeeds. Before Open, and when the database cannot be used at all,
// the store works in memory only.
#include <string>
#include <string_view>

namespace Engine {

class Prefs {
public:
    // Opens (or creates) the store; the default is prefs.sqlite in the data folder, which is
    // created if need be. A damaged file is moved aside as <file>.corrupt-<unix time> and
    // replaced by an empty store; a file that cannot be written is read, with a warning, and
    // changes wait until it can be. The values in memory are replaced by the file's (by none
    // when it cannot be opened, and then false: the store works in memory only).
    static bool Open(const std::string& path = {});
    // Saves and closes (what still cannot be written is reported lost); the values stay
    // readable, later sets stay in memory.
    static void Close();
    static bool IsOpen();
    static std::string Path();

    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes what waits, then copies the journal into the database file and syncs both; takes a
    // few milliseconds. The journal grows by about 1 KB a changed value until then, so call it at
    // least when the app pauses or quits. A save that fails logs one line.
    static void Save();

    // Tests: close and forget every value.
    static void ResetForTests();
};

}  // namespace Engine
