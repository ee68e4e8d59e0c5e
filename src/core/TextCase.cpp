#include "src/core/TextCase.h"

namespace Tavorin {

std::string UpperCase(std::string_view text) {
    std::string out(text);
    for (size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            if (c >= 'a' && c <= 'z') out[i] = static_cast<char>(c - 'a' + 'A');
            continue;
        }
        if (i + 1 >= out.size()) break;
        const auto next = static_cast<unsigned char>(out[i + 1]);
        // à..þ (but ÷) sit 0x20 above their capitals; ÿ and ß have none in this block.
        if (c == 0xC3 && next >= 0xA0 && next <= 0xBE && next != 0xB7)
            out[i + 1] = static_cast<char>(next - 0x20);
        if (c == 0xC5 && next == 0x93) out[i + 1] = static_cast<char>(0x92);  // œ
        ++i;
    }
    return out;
}

}  // namespace Tavorin
