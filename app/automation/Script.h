#pragma once
// Automation scripts: one command a line, "#" starts a comment.
#include <string>
#include <vector>

namespace Tavorin::App {

struct ScriptCommand {
    int line = 0;
    std::string text;               // the line as written, for failure messages
    std::string verb;               // "tap", "expect", ...
    std::vector<std::string> args;  // quoted arguments arrive without their quotes
};

struct Script {
    std::vector<ScriptCommand> commands;
};

// False (with `error` naming the line) when a line is malformed or has an unknown verb.
bool ParseScript(const std::string& source, Script& out, std::string& error);

}  // namespace Tavorin::App
