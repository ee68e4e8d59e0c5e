#pragma once
// Fonts opened on first use and kept until Close: DejaVu Sans (regular, bold) by pixel size and the
// colour-emoji font at its one bitmap size.
#include <SDL_ttf.h>

namespace Engine::SdlFonts {

constexpr int kEmojiSize = 109;

// Null (reported once) when the font file cannot be opened.
TTF_Font* Text(int pixelSize, bool bold);
TTF_Font* Emoji();
void Close();

}  // namespace Engine::SdlFonts
