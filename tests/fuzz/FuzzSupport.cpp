/*
 * Turns the fuzzer's raw bytes into the values a target works on, and gives targets their failing
 * exit, scratch folder and UTF-8 test. The Input readers share one cursor, `at`, so the order of
 * calls decides what each byte means; adding or moving a read changes what a saved input does.
 */
#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace Tavorin::Fuzz {

void Fail(const char* file, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: property failed: %s\n", file, line, what.c_str());
    std::fflush(stderr);
    // abort skips the atexit handlers, so the scratch folder of a failed run stays behind.
    std::abort();
}

long long Input::Int(long long lo, long long hi) {
    // Subtracting as unsigned keeps ranges wider than LLONG_MAX from overflowing; lo must not
    // exceed hi.
    const auto span = static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo);
    // Here span + 1 would wrap to 0 and the remainder below would divide by zero.
    if (span == UINT64_MAX) return static_cast<long long>(Bits64());
    return lo + static_cast<long long>(Bits64() % (span + 1));
}

uint64_t Input::Bits64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = (v << 8) | Byte();
    return v;
}

std::string Input::Text(size_t maxLength) {
    const size_t length = std::min<size_t>(Byte() % (maxLength + 1), size - std::min(at, size));
    std::string out(reinterpret_cast<const char*>(data) + std::min(at, size), length);
    at += length;
    return out;
}

std::string Input::Until(char end) {
    std::string out;
    while (at < size && static_cast<char>(data[at]) != end) out += static_cast<char>(data[at++]);
    if (at < size) ++at;
    return out;
}

std::string Input::Rest() {
    std::string out(reinterpret_cast<const char*>(data) + std::min(at, size), size - std::min(at, size));
    at = size;
    return out;
}

const std::string& FreshFolder() {
    static const std::string folder = [] {
        auto path = std::filesystem::temp_directory_path() / ("tavorin-fuzz-" + std::to_string(getpid()));
        // Rebuilds the path because `folder` is destroyed before this handler runs: its destructor
        // is registered later, once the initializer has returned.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                            ("tavorin-fuzz-" + std::to_string(getpid())),
                                        ignored);
        });
        return path.string();
    }();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    return folder;
}

void QuietLog() {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Off);
}

bool ValidUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<uint8_t>(s[i]);
        int needed = lead < 0x80 ? 0 : lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                                     : lead >= 0xF0 && lead <= 0xF4 ? 3 : -1;
        if (needed < 0) return false;
        // Only the second byte has tighter bounds: they refuse overlong forms after E0 and F0,
        // surrogates after ED and values past U+10FFFF after F4. ED A0 80 fails because A0 > 9F.
        uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
        uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
        for (int k = 1; k <= needed; ++k) {
            if (i + k >= s.size()) return false;
            const auto next = static_cast<uint8_t>(s[i + k]);
            if (next < low || next > high) return false;
            low = 0x80;
            high = 0xBF;
        }
        i += needed + 1;
    }
    return true;
}

}  // namespace Tavorin::Fuzz
