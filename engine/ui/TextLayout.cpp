/*
 * Turns tagged text into coloured runs, breaks them into lines and looks for a size that fits a
 * box. ParseRich keeps a stack of colours and emits the text between accepted tags. Wrap cuts the
 * runs into tokens, places whole words greedily and splits a word only when a line cannot hold it.
 * FitBox repeats Wrap at falling sizes and rejects those that overflow or split a word. Widths
 * come from the caller's measure function, piece by piece, so a line's width is the sum of its
 * pieces.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace Engine::TextLayout {
namespace {
bool NamedColor(std::string_view name, Color& out) {
    struct Named {
        std::string_view name;
        uint32_t rgb;
    };
    static constexpr Named kNames[] = {{"red", 0xFF0000},    {"green", 0x008000},   {"blue", 0x0000FF},
                                       {"white", 0xFFFFFF},  {"black", 0x000000},   {"yellow", 0xFFFF00},
                                       {"orange", 0xFFA500}, {"grey", 0x808080},    {"gray", 0x808080},
                                       {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"purple", 0x800080}};
    for (const Named& n : kNames)
        if (n.name == name) {
            out = Color::Hex(n.rgb);
            return true;
        }
    return false;
}

// Quotes are optional, and `out` is written only on success, so a failed parse leaves the caller's
// colour as it was.
bool ParseColor(std::string_view value, Color& out) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    if (value.empty()) return false;
    if (value[0] != '#') return NamedColor(value, out);
    std::string hex(value.substr(1));
    if (hex.size() != 6 && hex.size() != 8) return false;
    char* end = nullptr;
    unsigned long v = std::strtoul(hex.c_str(), &end, 16);
    if (*end != '\0') return false;
    out = Color::Hex(static_cast<uint32_t>(v), hex.size() == 8);
    return true;
}

// Merges text into the last run when the colour is the same, so neighbouring runs in a line built
// here differ in colour. Empty text adds no run, which lets Wrap take a line without runs as
// empty.
void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

// Reads the sequence length from the lead byte (0xC3 gives 2, 0xE2 gives 3) and caps it at the
// bytes left, so a cut-off sequence does not run past the end. The index must lie inside the
// string.
size_t Utf8Length(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, s.size() - i);
}

// A piece of a single run. Word tokens that follow each other directly are one word to Wrap, even
// in different colours; a Newline carries no text.
struct Token {
    std::string text;
    Color color;
    enum Kind { Word, Space, Newline } kind;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        std::string_view s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                tokens.push_back({"", run.color, Token::Newline});
                ++i;
                continue;
            }
            bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            // Words of neighbouring runs with no space between them form one word when wrapping.
            tokens.push_back(
                {std::string(s.substr(i, j - i)), run.color, space ? Token::Space : Token::Word});
            i = j;
        }
    }
    // A space between a word and punctuation that belongs to it does not break.
    auto closing = [](const std::string& w) {
        // The search works on bytes, so the two UTF-8 bytes of the closing guillemet are listed
        // one after the other.
        return !w.empty() && w.find_first_not_of("!?:;%)\xC2\xBB") == std::string::npos;
    };
    auto opening = [](const std::string& w) { return w.ends_with("\xC2\xAB"); };
    // Relabelling the space as a Word glues its neighbours: "OUI !" becomes three Word tokens that
    // wrap as one. The bound is written as k + 1 because size() - 1 would wrap around on an empty
    // list.
    for (size_t k = 1; k + 1 < tokens.size(); ++k)
        if (tokens[k].kind == Token::Space && tokens[k - 1].kind == Token::Word &&
            tokens[k + 1].kind == Token::Word && (closing(tokens[k + 1].text) || opening(tokens[k - 1].text)))
            tokens[k].kind = Token::Word;
    return tokens;
}
}  // namespace

std::vector<TextRun> ParseRich(std::string_view text, Color base, bool* colored) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    bool any = false;
    // `plain` marks where the text not yet emitted begins. A rejected tag does not move it, so
    // something like <b> stays in the output as written.
    size_t i = 0, plain = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i);
        // With no '>' left there can be no further tag; the rest is emitted after the loop.
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        bool isOpen = tag.rfind("color=", 0) == 0 && ParseColor(tag.substr(6), c);
        // The base colour at the bottom of the stack is never popped, so a stray </color> stays as
        // text.
        bool isClose = tag == "/color" && stack.size() > 1;
        if (!isOpen && !isClose) {
            // Steps over the '<' alone, not to the '>', so that in "a < <color=red>b" the real tag
            // is still found.
            ++i;
            continue;
        }
        Append(runs, text.substr(plain, i - plain), stack.back());
        if (isOpen)
            stack.push_back(c);
        else
            stack.pop_back();
        any = true;
        i = plain = close + 1;
    }
    Append(runs, text.substr(plain), stack.back());
    if (colored) *colored = any;
    return runs;
}

std::vector<std::vector<TextRun>> Wrap(const std::vector<TextRun>& runs, float maxWidth,
                                       const Measure& measure, bool* brokeWord) {
    if (brokeWord) *brokeWord = false;
    std::vector<std::vector<TextRun>> lines(1);
    float width = 0;
    // Spaces wait here until the next word shows whether they stay on the line. Those before a
    // break, a newline or the end of the text are dropped. The pointers stay valid because tokens
    // is not changed after it is built.
    std::vector<const Token*> pendingSpaces;
    std::vector<Token> tokens = Tokenize(runs);
    auto newLine = [&] {
        lines.emplace_back();
        width = 0;
        pendingSpaces.clear();
    };
    auto put = [&](std::string_view text, Color color, float w) {
        Append(lines.back(), text, color);
        width += w;
    };
    for (size_t t = 0; t < tokens.size(); ++t) {
        const Token& tok = tokens[t];
        if (tok.kind == Token::Newline) {
            newLine();
            continue;
        }
        if (tok.kind == Token::Space) {
            pendingSpaces.push_back(&tok);
            continue;
        }
        // The whole word, including pieces in other colours glued to it.
        float wordWidth = measure(tok.text);
        size_t last = t;
        while (last + 1 < tokens.size() && tokens[last + 1].kind == Token::Word)
            wordWidth += measure(tokens[++last].text);
        float spaceWidth = 0;
        for (const Token* s : pendingSpaces) spaceWidth += measure(s->text);
        bool lineEmpty = lines.back().empty();
        // With maxWidth 100, width 60, a space of 5 and a word of 40, the sum is 105 and the word
        // moves down. An empty line never breaks here, as that would only leave a blank one.
        if (maxWidth > 0 && !lineEmpty && width + spaceWidth + wordWidth > maxWidth) newLine();
        if (!lines.back().empty() || maxWidth <= 0)
            for (const Token* s : pendingSpaces) put(s->text, s->color, measure(s->text));
        pendingSpaces.clear();
        for (size_t k = t; k <= last; ++k) {
            const Token& piece = tokens[k];
            float w = measure(piece.text);
            if (maxWidth <= 0 || width + w <= maxWidth) {
                put(piece.text, piece.color, w);
                continue;
            }
            // Too long for any line: break between characters.
            if (brokeWord) *brokeWord = true;
            std::string_view s = piece.text;
            // Starts a new line first when not even one character fits in what is left of this
            // one.
            if (!lines.back().empty() && width + measure(s.substr(0, Utf8Length(s, 0))) > maxWidth) newLine();
            size_t start = 0;
            for (size_t i = 0; i < s.size(); i += Utf8Length(s, i)) {
                // Asking for i > start gives each line at least one character, even when maxWidth
                // is narrower than that. At 10 per character and maxWidth 35, "abcdefgh" becomes
                // "abc", "def" and "gh".
                if (i > start && width + measure(s.substr(start, i + Utf8Length(s, i) - start)) > maxWidth) {
                    put(s.substr(start, i - start), piece.color, measure(s.substr(start, i - start)));
                    newLine();
                    start = i;
                }
            }
            put(s.substr(start), piece.color, measure(s.substr(start)));
        }
        // The glued pieces up to `last` are already placed, so the outer loop goes on after them.
        t = last;
    }
    return lines;
}

Fit FitBox(const std::vector<TextRun>& runs, int pixelSize, int minPixelSize, Vector2 box, bool wrap,
           const SizedMeasure& measure, const LineHeight& lineHeight) {
    // std::clamp needs ordered bounds, so pixelSize must be at least 1.
    minPixelSize = std::clamp(minPixelSize, 1, pixelSize);
    if (box.x <= 0) return {pixelSize, 0, true};
    constexpr float kTolerance = 0.5f;
    auto fitsAt = [&](int size, float wrapWidth) {
        const Measure at = [&](std::string_view s) { return measure(s, size); };
        bool broke = false;
        const auto lines = Wrap(runs, wrapWidth, at, &broke);
        if (broke) return false;
        for (const auto& line : lines) {
            float width = 0;
            for (const TextRun& run : line) width += at(run.text);
            if (width > box.x + kTolerance) return false;
        }
        // A box height of zero or less means that the height is not limited.
        return box.y <= 0 || lines.size() * lineHeight(size) <= box.y + kTolerance;
    };
    std::vector<int> sizes;
    const int step = std::max(1, pixelSize / 20);
    // For 50 down to 45 the step is 2 and the sizes are 50, 48, 46 and 45; the minimum is added on
    // its own because the steps may jump over it.
    for (int size = pixelSize; size > minPixelSize; size -= step) sizes.push_back(size);
    sizes.push_back(minPixelSize);
    for (int size : sizes)
        if (fitsAt(size, 0)) return {size, 0, true};
    if (wrap)
        for (int size : sizes)
            if (fitsAt(size, box.x)) return {size, box.x, true};
    return {minPixelSize, wrap ? box.x : 0, false};
}

}  // namespace Engine::TextLayout
