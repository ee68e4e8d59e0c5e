#pragma once
// What every fuzz target shares: a property check that stops the run with a message (libFuzzer
// then keeps the input as a crash), a reader that turns the fuzzer's bytes into values, a scratch
// folder of the process, and a quiet log.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

namespace Tavorin::Fuzz {

[[noreturn]] void Fail(const char* file, int line, const std::string& what);

template <class... A>
std::string Describe(const char* condition, const A&... parts) {
    std::ostringstream out;
    out << condition;
    if constexpr (sizeof...(parts) > 0) {
        out << ": ";
        (out << ... << parts);
    }
    return out.str();
}

// The fuzzer's bytes, read front to back; past the end every read gives zeros and empty text.
class Input {
public:
    Input(const uint8_t* data, size_t size) : data(data), size(size) {}
    bool Empty() const { return at >= size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
    bool Bool() { return Byte() & 1; }
    // lo..hi, both included.
    long long Int(long long lo, long long hi);
    uint64_t Bits64();
    // Up to maxLength bytes, the length first.
    std::string Text(size_t maxLength);
    // Up to the next `end` byte (dropped), or to the end of the input.
    std::string Until(char end);
    std::string Rest();

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};

// A folder of this process under the temporary folder, emptied on every call.
const std::string& FreshFolder();
// Drops every log line from the console; the lines still reach a sink.
void QuietLog();
// Whether the bytes are UTF-8 that a JSON writer takes as it is.
bool ValidUtf8(std::string_view bytes);

}  // namespace Tavorin::Fuzz

#define FUZZ_CHECK(condition, ...)                                                               \
    do {                                                                                         \
        if (!(condition))                                                                        \
            ::Tavorin::Fuzz::Fail(__FILE__, __LINE__,                                            \
                                  ::Tavorin::Fuzz::Describe(#condition __VA_OPT__(, ) __VA_ARGS__)); \
    } while (0)

#define FUZZ_TARGET extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
