#include "app/automation/Script.h"

#include <map>
#include <sstream>

namespace Tavorin::App {
namespace {
// Verb -> allowed argument counts (min, max).
const std::map<std::string, std::pair<size_t, size_t>>& Verbs() {
    static const std::map<std::string, std::pair<size_t, size_t>> verbs = {
        {"wait", {1, 1}},       {"waitframes", {1, 1}}, {"waituntil", {3, 4}}, {"tap", {1, 1}},
        {"press", {1, 1}},      {"release", {1, 1}},    {"hold", {2, 2}},      {"drag", {3, 3}},
        {"tapxy", {2, 2}},      {"key", {1, 1}},        {"pause", {1, 1}},     {"advance-clock", {1, 1}},
        {"screenshot", {1, 1}}, {"expect", {2, 9}},     {"quit", {0, 0}},
    };
    return verbs;
}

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

bool ParseScript(const std::string& source, Script& out, std::string& error) {
    std::istringstream in(source);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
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
        ScriptCommand cmd;
        cmd.line = number;
        cmd.text = line;
        cmd.verb = tokens[0];
        cmd.args.assign(tokens.begin() + 1, tokens.end());
        out.commands.push_back(std::move(cmd));
    }
    return true;
}

}  // namespace Tavorin::App
