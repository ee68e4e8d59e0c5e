#pragma once
// Pictures decoded or rendered by the platform into CPU pixels (RGBA, rows top to bottom).
// Works without Platform::Init: no display is needed.
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

class PixelSource {
public:
    // False with a reason in `error` when the file is missing or not a picture.
    static bool LoadPng(const std::string& path, Pixels& out, std::string& error);
    static bool SavePng(const std::string& path, const Pixels& pixels, std::string& error);
    // A colour-emoji glyph (or sequence) at the emoji font's native 109 px size. False when the
    // font is missing or has no such glyph.
    static bool RenderEmoji(const std::vector<uint32_t>& codepoints, Pixels& out, std::string& error);
};

}  // namespace Engine
