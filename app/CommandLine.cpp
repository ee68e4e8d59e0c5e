#include "app/CommandLine.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/services/LocalAdNetwork.h"

namespace Tavorin::App {

const char* Usage() {
    return "usage: tavorin [--data-dir DIR] [--assets DIR] [--headless] [--frames N] [--script FILE]\n"
           "               [--screenshots DIR] [--check-look] [--seed N] [--now 2026-12-29T10:00:00] [--lang English]\n"
           "               [--offline] [--ads fill=1,latency=0.5,duration=5] [--sandbox] [--dev]\n"
           "               [--set-pref KEY=int:3|float:1.5|str:TEXT ...] [--log FILE] [--stats] [--script-from N] [--help]\n"
           "\n"
           "  --data-dir DIR     folder for saved games and preferences\n"
           "  --assets DIR       folder of the game's assets (default: beside the executable)\n"
           "  --headless         no window; fixed 1/60 s steps, offscreen rendering\n"
           "  --frames N         stop after N frames (exit 3 when that cuts a script short)\n"
           "  --script FILE      play an automation script; exit 1 on a failed expect\n"
           "  --screenshots DIR  where the script's screenshots go\n"
           "  --check-look       the script fails where text does not fit or elements overlap\n"
           "  --seed N           fix the random generator\n"
           "  --now TIME         set the local clock at start\n"
           "  --lang NAME        device language, by name or code: French, fr, de_CH (default: the locale)\n"
           "  --offline          no network requests\n"
           "  --ads OPTIONS      local ad network: fill rate, load latency, video duration, consent form\n"
           "                     and its error (fill=1,latency=0.5,duration=5,consent=1,consenterror=-300)\n"
           "  --sandbox          testing switch: rewards without videos, no interstitials\n"
           "  --dev              development build switches take effect\n"
           "  --set-pref K=V     write a preference before start-up (int:, float: or str:)\n"
           "  --log FILE         also write the log to FILE\n"
           "  --stats            at quit, print frame times (update, draw, present) and peak memory\n"
           "  --script-from N    start the script at its Nth command (0 first; a script's restart uses it)\n";
}

namespace {
// A whole number in [low, high]; out of range is as malformed as a word.
template <class T>
bool ParseWhole(const std::string& s, T& out, long long low, long long high) {
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || v < low || v > high) return false;
    out = static_cast<T>(v);
    return true;
}
// A finite number that a float holds.
bool ParseFloat(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return *end == '\0' && std::isfinite(out) && std::abs(out) <= std::numeric_limits<float>::max();
}
bool ParsePref(const std::string& text, PrefSetting& out, std::string& error) {
    size_t eq = text.find('=');
    size_t colon = eq == std::string::npos ? std::string::npos : text.find(':', eq);
    if (eq == 0 || eq == std::string::npos || colon == std::string::npos) {
        error = "--set-pref expects KEY=int:N, KEY=float:X or KEY=str:TEXT, got \"" + text + "\"";
        return false;
    }
    out.key = text.substr(0, eq);
    std::string kind = text.substr(eq + 1, colon - eq - 1), value = text.substr(colon + 1);
    if (kind == "int") {
        out.kind = PrefSetting::Kind::Int;
        if (ParseWhole(value, out.intValue, INT_MIN, INT_MAX)) return true;
    } else if (kind == "float") {
        out.kind = PrefSetting::Kind::Float;
        if (ParseFloat(value, out.floatValue)) return true;
    } else if (kind == "str") {
        out.kind = PrefSetting::Kind::String;
        out.stringValue = value;
        return true;
    }
    error = "--set-pref: bad value in \"" + text +
            "\" (int: a whole number from -2147483648 to 2147483647, float: a number a float holds)";
    return false;
}
}  // namespace

std::optional<Options> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.args = args;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--sandbox") {
            o.sandbox = true;
        } else if (a == "--check-look") {
            o.checkLook = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--screenshots") {
            if (!value(o.screenshots)) return std::nullopt;
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (a == "--ads") {
            if (!value(o.ads)) return std::nullopt;
            Engine::LocalAdNetwork::Options ads;
            std::string why;
            if (!Engine::LocalAdNetwork::ParseOptions(o.ads, ads, why)) {
                error = "--ads: " + why;
                return std::nullopt;
            }
        } else if (a == "--log") {
            if (!value(o.logFile)) return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseWhole(v, o.frames, 0, LONG_MAX)) {
                error = "--frames expects a whole number, got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            unsigned s = 0;
            if (!ParseWhole(v, s, 0, UINT_MAX)) {
                error = "--seed expects a whole number from 0 to 4294967295, got \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--now") {
            if (!value(o.now)) return std::nullopt;
            Engine::TimePoint t;
            if (!Engine::Clock::ParseIso(o.now, t)) {
                error = "--now expects a date and time that exist, like 2026-12-29T10:00:00, in the years " +
                        std::to_string(Engine::Clock::kMinYear) + " to " + std::to_string(Engine::Clock::kMaxYear) +
                        ", got \"" + o.now + "\"";
                return std::nullopt;
            }
        } else if (a == "--script-from") {
            if (!value(v)) return std::nullopt;
            if (!ParseWhole(v, o.scriptFrom, 0, INT_MAX)) {
                error = "--script-from expects a whole number, got \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--set-pref") {
            if (!value(v)) return std::nullopt;
            PrefSetting p;
            if (!ParsePref(v, p, error)) return std::nullopt;
            o.prefs.push_back(p);
        } else {
            error = "unknown option \"" + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace Tavorin::App
