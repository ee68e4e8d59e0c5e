#pragma once
// Composite formatting with numbered placeholders: "{0} of {1}". "{{" and "}}" stand for braces;
// a placeholder without an argument stays as written.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace OmbrelStudio::Common {

std::string FormatWith(std::string_view format, const std::vector<std::string>& args);

template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    return FormatWith(format, std::vector<std::string>{ToText(args)...});
}

}  // namespace OmbrelStudio::Common
