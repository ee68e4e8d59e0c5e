#pragma once
// The persistent data folder and whole-file reads and writes in it.
#include <string>
#include <string_view>

namespace Engine {

class Storage {
public:
    // The folder of saved games and preferences: the one given to SetDataPath (--data-dir), else
    // $XDG_DATA_HOME/tavorin, else ~/.local/share/tavorin. An empty dir returns to the default.
    static std::string DataPath();
    static void SetDataPath(std::string dir);
    // Creates the data folder (and its parents) and checks that files can be created in it.
    static bool EnsureDataPath(std::string* error = nullptr);
    // DataPath() joined with a file name; the game's names may start with a slash ("/decor_data.txt").
    static std::string PathInData(std::string_view name);

    // Whole file; false when it is missing or cannot be read (only the latter is logged).
    static bool ReadFile(const std::string& path, std::string& out);
    static bool Exists(const std::string& path);
    // Replaces the file so that a crash at any point leaves either the old or the new content:
    // a temporary file in the same folder is written, synced and renamed over the old one.
    // On failure the old content is untouched, nothing is left behind and the error is logged.
    static bool WriteFileAtomic(const std::string& path, std::string_view bytes);
    // Removes what saves cut short by a kill left in the data folder: WriteFileAtomic's temporary
    // files whose writing process is gone. Call at start-up.
    static void RemoveLeftovers();
    // True when the file is gone afterwards (also when it never existed).
    static bool Remove(const std::string& path);
};

}  // namespace Engine
