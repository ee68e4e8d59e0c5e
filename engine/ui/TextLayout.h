#pragma once
// Rich-text parsing and word wrapping for labels, independent of the font library.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/platform/TextRasterizer.h"

namespace Engine::TextLayout {

// Splits text into coloured runs: <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> (red,
// green, blue, white, black, yellow, orange, grey, cyan, magenta, purple) up to </color>; tags
// may nest. Anything else stays as written. `colored` tells whether any colour tag was found.
std::vector<TextRun> ParseRich(std::string_view text, Color base, bool* colored = nullptr);

// Lines at '\n' and, when maxWidth > 0, at spaces so that no line is wider than maxWidth; a word
// wider than a line is broken between characters.
using Measure = std::function<float(std::string_view)>;
std::vector<std::vector<TextRun>> Wrap(const std::vector<TextRun>& runs, float maxWidth,
                                       const Measure& measure);

}  // namespace Engine::TextLayout
