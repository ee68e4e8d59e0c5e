// The command line: options it accepts, written out again in one canonical form, parse to the
// same options; numbers it accepts fit the fields that hold them.
#include <bit>
#include <climits>
#include <cmath>
#include <cstdio>

#include "app/CommandLine.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Tavorin::App::Options;
using Tavorin::App::PrefSetting;

// 17 significant digits are enough for a finite double to read back as the same bits; the longest
// result, such as -1.7976931348623157e+308, is 24 characters and fits the buffer.
std::string Number(double d) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", d);
    return text;
}

// An empty string or a negative frame count is left out, so the second parse must arrive at the
// same value without the option. A seed of 0 is still written, because the test is for presence.
// Preferences keep their order, since Same compares them by index.
std::vector<std::string> Write(const Options& o) {
    std::vector<std::string> args;
    auto add = [&](const char* name, const std::string& value) {
        if (!value.empty()) args.insert(args.end(), {name, value});
    };
    add("--data-dir", o.dataDir);
    add("--assets", o.assetsDir);
    add("--script", o.script);
    add("--screenshots", o.screenshots);
    add("--now", o.now);
    add("--lang", o.lang);
    add("--ads", o.ads);
    add("--log", o.logFile);
    if (o.frames >= 0) add("--frames", std::to_string(o.frames));
    if (o.seed) add("--seed", std::to_string(*o.seed));
    for (const PrefSetting& p : o.prefs) {
        switch (p.kind) {
            case PrefSetting::Kind::Int: add("--set-pref", p.key + "=int:" + std::to_string(p.intValue)); break;
            case PrefSetting::Kind::Float: add("--set-pref", p.key + "=float:" + Number(p.floatValue)); break;
            case PrefSetting::Kind::String: add("--set-pref", p.key + "=str:" + p.stringValue); break;
        }
    }
    if (o.headless) args.push_back("--headless");
    if (o.offline) args.push_back("--offline");
    if (o.sandbox) args.push_back("--sandbox");
    if (o.dev) args.push_back("--dev");
    if (o.help) args.push_back("--help");
    return args;
}

// Compares floats by their bits so that 0.0 and -0.0 differ, which == would miss; two NaNs count
// as equal whatever their bits, since the written text does not keep them.
bool SamePref(const PrefSetting& a, const PrefSetting& b) {
    return a.key == b.key && a.kind == b.kind && a.intValue == b.intValue && a.stringValue == b.stringValue &&
           (std::bit_cast<uint64_t>(a.floatValue) == std::bit_cast<uint64_t>(b.floatValue) ||
            (std::isnan(a.floatValue) && std::isnan(b.floatValue)));
}

// A field missing here goes unchecked, while one that Write forgets shows up as a difference once
// it is not at its default.
bool Same(const Options& a, const Options& b) {
    if (a.prefs.size() != b.prefs.size()) return false;
    for (size_t i = 0; i < a.prefs.size(); ++i)
        if (!SamePref(a.prefs[i], b.prefs[i])) return false;
    return a.dataDir == b.dataDir && a.assetsDir == b.assetsDir && a.headless == b.headless &&
           a.frames == b.frames && a.script == b.script && a.screenshots == b.screenshots && a.seed == b.seed &&
           a.now == b.now && a.lang == b.lang && a.offline == b.offline && a.ads == b.ads &&
           a.sandbox == b.sandbox && a.dev == b.dev && a.logFile == b.logFile && a.help == b.help;
}

std::string Show(const std::vector<std::string>& args) {
    std::string out;
    // The brackets make empty arguments and spaces visible in the report.
    for (const std::string& a : args) out += "[" + a + "] ";
    return out;
}

}  // namespace

FUZZ_TARGET {
    Tavorin::Fuzz::Input input(data, size);
    std::vector<std::string> args;
    while (!input.Empty()) args.push_back(input.Until('\0'));
    std::string error;
    const std::optional<Options> options = Tavorin::App::ParseCommandLine(args, error);
    if (!options) {
        // A refusal is a valid outcome, but only with a message.
        FUZZ_CHECK(!error.empty(), Show(args));
        return 0;
    }
    for (const PrefSetting& p : options->prefs) {
        FUZZ_CHECK(!p.key.empty(), Show(args));
        // Checked on its own because the round trip would not notice: a value such as 2147483648,
        // kept by a wider field, would be written and read back unchanged.
        if (p.kind == PrefSetting::Kind::Int)
            FUZZ_CHECK(p.intValue >= INT_MIN && p.intValue <= INT_MAX, "int pref out of range: ", Show(args));
    }
    const std::vector<std::string> written = Write(*options);
    const std::optional<Options> again = Tavorin::App::ParseCommandLine(written, error);
    FUZZ_CHECK(again, error, ": ", Show(written));
    FUZZ_CHECK(Same(*options, *again), Show(args), " written as ", Show(written));
    return 0;
}
