#include "src/studio/StringFormat.h"

#include <charconv>

namespace OmbrelStudio::Common {

std::string FormatWith(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            const size_t close = format.find('}', i);
            size_t index = 0;
            const char* first = format.data() + i + 1;
            const char* last = format.data() + (close == std::string_view::npos ? i + 1 : close);
            const auto [end, error] = std::from_chars(first, last, index);
            if (close != std::string_view::npos && error == std::errc{} && end == last && index < args.size()) {
                out += args[index];
                i = close;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace OmbrelStudio::Common
