/*
 * Turns script text into a list of commands and refuses the whole script at the first bad line,
 * before anything is played. Each line is split into tokens, its verb looked up, its argument
 * count checked and only then its argument values, because the value checks index the arguments
 * without testing for them. Whether an object path or an expectation makes sense is not checked
 * here, as that takes a running scene.
 */
#include "app/automation/Script.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <utility>

namespace Tavorin::App {
namespace {
// Verb -> allowed argument counts (min, max).
const std::map<std::string, std::pair<size_t, size_t>>& Verbs() {
    // The counts leave out the verb itself. `waituntil state Room 20` has three arguments,
    // `waituntil active PATH true 20` has four.
    static const std::map<std::string, std::pair<size_t, size_t>> verbs = {
        {"wait", {1, 1}},       {"waitframes", {1, 1}}, {"waituntil", {3, 4}}, {"tap", {1, 1}},
        {"press", {1, 1}},      {"release", {1, 1}},    {"hold", {2, 2}},      {"drag", {3, 3}},
        {"tapxy", {2, 2}},      {"key", {1, 1}},        {"pause", {1, 1}},     {"advance-clock", {1, 1}},
        {"screenshot", {1, 1}}, {"expect", {2, 9}},     {"quit", {0, 0}},      {"restart", {0, 0}},
        {"touches", {1, 1}},
    };
    return verbs;
}

// Longest wait of game time a line may ask for (a day of play), and the furthest one line may move
// the clock (a century either way).
constexpr double kMaxWaitSeconds = 86400;
// Comes to 3,155,760,000 seconds.
constexpr double kMaxClockStep = 100 * 365.25 * 86400;

// The whole string must be a number within the limits: "5s" stops strtod early and is refused. The
// finite test turns away "inf" and "nan", which strtod accepts.
bool Number(const std::string& s, double low, double high) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    return !s.empty() && *end == '\0' && std::isfinite(v) && v >= low && v <= high;
}
// errno is cleared first because strtol sets it on overflow but does not reset it. Without that
// test a clamped result could pass as INT_MAX where long has 32 bits.
bool WholeNumber(const std::string& s, long low, long high) {
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && *end == '\0' && errno != ERANGE && v >= low && v <= high;
}
// A file name inside the screenshot folder: no folders, nothing hidden.
bool PlainName(const std::string& s) {
    if (s.empty() || s[0] == '.') return false;
    // The cast is needed: passing a negative char to isalnum is undefined.
    for (const char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') return false;
    return true;
}

// What is wrong with the arguments of a known verb and arity; empty when they can be played.
std::string ArgumentProblem(const std::string& verb, const std::vector<std::string>& a) {
    // These verbs take their seconds last, whatever comes before, so one test on the final
    // argument serves all four.
    if ((verb == "wait" || verb == "waituntil" || verb == "hold" || verb == "drag") &&
        !Number(a.back(), 0, kMaxWaitSeconds))
        return verb + " expects seconds from 0 to " + std::to_string(static_cast<long>(kMaxWaitSeconds)) +
               (verb == "wait" ? "" : " last");
    if (verb == "pause" && !Number(a[0], 0, kMaxClockStep)) return "pause expects seconds, at most a century";
    if (verb == "advance-clock" && !Number(a[0], -kMaxClockStep, kMaxClockStep))
        return "advance-clock expects seconds, at most a century either way";
    if (verb == "waitframes" && !WholeNumber(a[0], 0, INT_MAX)) return "waitframes expects a whole number of frames";
    if (verb == "tapxy" && !(Number(a[0], -1e6, 1e6) && Number(a[1], -1e6, 1e6)))
        return "tapxy expects two screen coordinates";
    if (verb == "screenshot" && !PlainName(a[0]))
        return "screenshot expects a plain file name (letters, digits, '-', '_', '.')";
    return {};
}

// Splits at spaces and tabs. A "#" or a quote has its special meaning only where a token starts,
// so `a#b` stays one token, and `""` gives an empty one.
bool Tokenize(const std::string& line, std::vector<std::string>& out, std::string& error) {
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string tok;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    // A backslash inside quotes takes the next character as it is: `\"` gives a
                    // quote, and `\n` gives the letter n, not a line break.
                    tok += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    tok += c;
                }
            }
            if (!closed) {
                error = "unterminated quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') tok += line[i++];
        }
        out.push_back(tok);
    }
    return true;
}
}  // namespace

// Commands are appended to `out`, and those read before a bad line stay there when the result is
// false.
bool ParseScript(const std::string& source, Script& out, std::string& error) {
    std::istringstream in(source);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Blank and comment lines are counted too, so the number matches the one in a text editor.
        ++number;
        // Files with Windows line ends leave a carriage return here, which would become part of
        // the last token and make "quit" an unknown command.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> tokens;
        std::string why;
        if (!Tokenize(line, tokens, why)) {
            error = "line " + std::to_string(number) + ": " + why + ": " + line;
            return false;
        }
        if (tokens.empty()) continue;
        auto verb = Verbs().find(tokens[0]);
        if (verb == Verbs().end()) {
            error = "line " + std::to_string(number) + ": unknown command \"" + tokens[0] + "\": " + line;
            return false;
        }
        size_t n = tokens.size() - 1;
        if (n < verb->second.first || n > verb->second.second) {
            error = "line " + std::to_string(number) + ": wrong number of arguments: " + line;
            return false;
        }
        std::vector<std::string> args(tokens.begin() + 1, tokens.end());
        if (const std::string problem = ArgumentProblem(tokens[0], args); !problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem + ": " + line;
            return false;
        }
        ScriptCommand cmd;
        cmd.line = number;
        cmd.text = line;
        cmd.verb = tokens[0];
        cmd.args = std::move(args);
        out.commands.push_back(std::move(cmd));
    }
    return true;
}

}  // namespace Tavorin::App
