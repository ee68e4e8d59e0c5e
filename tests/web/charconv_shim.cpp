// Prints how <charconv> writes and reads floating-point values, so that the browser build's
// shim can be compared with the desktop's standard library line by line.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

namespace {

const char* Name(std::errc e) {
    if (e == std::errc{}) return "ok";
    if (e == std::errc::invalid_argument) return "invalid";
    if (e == std::errc::result_out_of_range) return "out-of-range";
    if (e == std::errc::value_too_large) return "too-large";
    return "other";
}

// T picks the overload, which writes the shortest digits that restore that type: 0.1f prints as
// 0.1.
template <class T>
void Write(T value) {
    // to_chars adds no terminator; the shortest form of a double takes at most 24 characters,
    // leaving room for the zero.
    char text[64];
    auto result = std::to_chars(text, text + sizeof text, value);
    *result.ptr = 0;
    T back = 0;
    auto read = std::from_chars(text, result.ptr, back);
    std::printf("write %s %s reads-back=%d\n", text, Name(read.ec),
                back == value || (std::isnan(back) && std::isnan(value)));
}

// Trailing text is no error: 12abc gives 12 with used=2, and 1e gives 1 with used=1, its exponent
// having no digits.
void Read(const char* text) {
    // from_chars leaves the value alone on failure, so -7 in the output means nothing was stored,
    // as for +1, whose plus sign is rejected.
    double value = -7;
    auto result = std::from_chars(text, text + std::strlen(text), value);
    std::printf("read [%s] %.17g %s used=%d\n", text, value, Name(result.ec), static_cast<int>(result.ptr - text));
}

}  // namespace

int main() {
    const double doubles[] = {0.0, -0.0, 1, 120, 86400, 1e15, 1e16, 1e21, 1e22, 123456789012345678.0, 0.1, 0.3,
                              1.0 / 3, 2.5e-7, 1e-5, 0.0001, 12345.678, -42.5, 0.016666666666666666,
                              5e-324, std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity()};
    for (double d : doubles) Write(d);
    const float floats[] = {0.0f, 1.5f, 0.1f, 1.0f / 3, 3.4e38f, 1e-45f, 120.25f, 0.7f};
    for (float f : floats) Write(f);
    const char* texts[] = {"1.5", "-2e3", "+1", " 1", "0x10", "1e", "1e+", ".5", "5.", "-", "", "inf", "-infinity",
                           "nan", "1e999", "1e-999", "12abc", "1.2.3", "e5", "4.9e-324", "00012", "1E5"};
    for (const char* t : texts) Read(t);
    char tiny[3];
    // 12345.5 needs seven characters, so three give value_too_large; the contents of tiny are then
    // unspecified and only the code is printed.
    auto tooLong = std::to_chars(tiny, tiny + sizeof tiny, 12345.5);
    std::printf("small buffer %s\n", Name(tooLong.ec));
}
