// The automation script parser: a script it accepts, written out again one command a line with
// every argument quoted, parses to the same commands; a rejected script names its line.
#include "app/automation/Script.h"
#include "fuzz/FuzzSupport.h"

namespace {

std::string Quote(const std::string& arg) {
    std::string out = "\"";
    for (char c : arg) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

FUZZ_TARGET {
    using Tavorin::App::ParseScript;
    using Tavorin::App::Script;
    const std::string source(reinterpret_cast<const char*>(data), size);
    Script script;
    std::string error;
    if (!ParseScript(source, script, error)) {
        FUZZ_CHECK(error.rfind("line ", 0) == 0, error);
        return 0;
    }
    std::string written;
    for (const auto& command : script.commands) {
        FUZZ_CHECK(!command.verb.empty() && command.line > 0);
        written += command.verb;
        for (const std::string& arg : command.args) written += ' ' + Quote(arg);
        written += '\n';
    }
    Script again;
    FUZZ_CHECK(ParseScript(written, again, error), error, "\n", written);
    FUZZ_CHECK(again.commands.size() == script.commands.size(), written);
    for (size_t i = 0; i < script.commands.size(); ++i) {
        FUZZ_CHECK(again.commands[i].verb == script.commands[i].verb, written);
        FUZZ_CHECK(again.commands[i].args == script.commands[i].args, written);
    }
    return 0;
}
