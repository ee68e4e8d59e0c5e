#pragma once
// The executable's options.
#include <optional>
#include <string>
#include <vector>

namespace Tavorin::App {

struct PrefSetting {
    std::string key;
    enum class Kind { Int, Float, String } kind = Kind::Int;
    long intValue = 0;
    double floatValue = 0;
    std::string stringValue;
};

struct Options {
    std::string dataDir;
    std::string assetsDir;
    bool headless = false;
    long frames = -1;  // -1: until the script ends or the window closes
    std::string script;
    std::string screenshots;
    bool checkLook = false;  // the script fails where the screen is untidy
    std::optional<unsigned> seed;
    std::string now;  // local time, "2026-12-29T10:00:00"
    std::string lang;
    bool offline = false;
    std::string ads;  // "fill=1,latency=0.5,duration=5"
    bool sandbox = false;
    bool dev = false;
    std::vector<PrefSetting> prefs;
    std::string logFile;
    bool stats = false;  // frame times and peak memory at quit
    bool help = false;
    size_t scriptFrom = 0;  // the script's first command to play (a restarted run goes on there)
    std::vector<std::string> args;  // as given, so a script's restart can start the game again
};

// Parses argv; on failure returns nullopt and fills `error`.
std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
const char* Usage();

}  // namespace Tavorin::App
