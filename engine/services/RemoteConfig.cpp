/*
 * Converts a configuration value to the type the caller wants. Each getter asks the virtual
 * GetValue once, returns zero, false or empty text when there is nothing, and otherwise lets
 * std::visit pick the conversion for the kind held. Text becomes a number only through ParseWhole,
 * so partly numeric text counts as no number.
 */
#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

// Joins several lambdas into one callable with all their call operators. The visits below give one
// lambda per kind in ConfigValue, so each kind matches exactly and none is converted to another on
// the way.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

template <class T>
bool ParseWhole(std::string_view text, T& out) {
    // from_chars stops at the first character it can't use, so the end check is what rejects "3x"
    // and "3 ". It skips no leading spaces either.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

double TextToDouble(std::string_view text) {
    double d = 0;
    return ParseWhole(text, d) ? d : 0;
}

}  // namespace

long RemoteConfig::GetLong(std::string_view key) const {
    auto v = GetValue(key);
    if (!v) return 0;
    return std::visit(Overload{[](long l) { return l; }, [](bool b) { return b ? 1L : 0L; },
                               [](double d) { return std::isfinite(d) ? static_cast<long>(d) : 0L; },
                               [](const std::string& s) {
                                   // Tried as a whole number first, so large values don't lose
                                   // digits through a double. "2.7" stops at the point, is read
                                   // again as 2.7 and is cut to 2; "inf" and "nan" give 0.
                                   long l = 0;
                                   if (ParseWhole(s, l)) return l;
                                   double d = TextToDouble(s);
                                   return std::isfinite(d) ? static_cast<long>(d) : 0L;
                               }},
                      *v);
}

double RemoteConfig::GetDouble(std::string_view key) const {
    auto v = GetValue(key);
    if (!v) return 0;
    return std::visit(
        Overload{[](long l) { return static_cast<double>(l); }, [](bool b) { return b ? 1.0 : 0.0; },
                 [](double d) { return d; }, [](const std::string& s) { return TextToDouble(s); }},
        *v);
}

bool RemoteConfig::GetBool(std::string_view key) const {
    auto v = GetValue(key);
    if (!v) return false;
    return std::visit(
        Overload{[](long l) { return l != 0; }, [](bool b) { return b; }, [](double d) { return d != 0; },
                 [](std::string s) {
                     // Works on its own copy, taken by value. "Yes" and "ON" are true; the text
                     // "2" is false, although the number 2 is true.
                     std::transform(s.begin(), s.end(), s.begin(),
                                    [](unsigned char c) { return std::tolower(c); });
                     return s == "true" || s == "1" || s == "yes" || s == "on";
                 }},
        *v);
}

std::string RemoteConfig::GetString(std::string_view key) const {
    auto v = GetValue(key);
    if (!v) return {};
    return std::visit(Overload{[](long l) { return std::to_string(l); },
                               [](bool b) { return std::string(b ? "true" : "false"); },
                               [](double d) {
                                   // The shortest text that reads back as the same double takes at
                                   // most 24 characters. to_chars writes no terminator, so the
                                   // returned pointer marks the end.
                                   char buffer[32];
                                   return std::string(buffer,
                                                      std::to_chars(buffer, buffer + sizeof buffer, d).ptr);
                               },
                               [](const std::string& s) { return s; }},
                      *v);
}

const char* RemoteConfig::Name(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

}  // namespace Engine
