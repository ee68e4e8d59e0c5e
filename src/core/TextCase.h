#pragma once
// Capitals of the Latin letters the game's languages use (ASCII and the accented ones French and
// German need), in UTF-8; other characters are kept.
#include <string>
#include <string_view>

namespace Tavorin {

std::string UpperCase(std::string_view text);

}  // namespace Tavorin
