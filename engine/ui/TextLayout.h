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
// wider than a line is broken between characters (and `brokeWord` set). Punctuation that stands
// apart ("COMPRIS !", "« OUI »") stays with its word.
using Measure = std::function<float(std::string_view)>;
std::vector<std::vector<TextRun>> Wrap(const std::vector<TextRun>& runs, float maxWidth,
                                       const Measure& measure, bool* brokeWord = nullptr);

// How a text fits a box of `box` pixels: the largest size from `pixelSize` down to
// `minPixelSize` at which it fits on its own lines; failing that (and only when `wrap`), the
// largest at which it fits broken between words; failing both, the smallest size, broken as
// well as it goes, and `fits` false.
struct Fit {
    int pixelSize = 0;
    float wrapWidth = 0;  // 0: lines only where the text has them
    bool fits = true;
};
using SizedMeasure = std::function<float(std::string_view, int pixelSize)>;
using LineHeight = std::function<float(int pixelSize)>;
Fit FitBox(const std::vector<TextRun>& runs, int pixelSize, int minPixelSize, Vector2 box, bool wrap,
           const SizedMeasure& measure, const LineHeight& lineHeight);

}  // namespace Engine::TextLayout
