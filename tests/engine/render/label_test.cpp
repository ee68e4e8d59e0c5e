/*
 * Checks how tagged text is split into coloured runs, wrapped into lines and fitted to a box, then
 * how a Label in a scene uses its cached text. The TextLayout tests pass in their own measuring
 * functions, so expected widths are plain arithmetic and depend on no font. The Label tests build
 * frames into a draw list and watch Label::RenderCount(), which belongs to the class and not to
 * one label, so they compare it with a value read earlier in the same test.
 */
#include "engine/ui/Label.h"

#include "RenderFixture.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/ui/TextLayout.h"

namespace RenderTest {
namespace {

// 0x111111 is the base colour handed to the parser, so untagged text must come back with it. In
// the nested case "z" is red again, because closing the inner tag returns to the enclosing colour
// and not to the base.
TEST(RenderTextLayoutTest, ParsesColourTags) {
    struct Case {
        const char* text;
        std::vector<std::pair<std::string, uint32_t>> runs;  // text, colour
        bool colored;
    };
    const Case cases[] = {
        {"plain", {{"plain", 0x111111}}, false},
        {"a <color=#FF0000>red</color> b", {{"a ", 0x111111}, {"red", 0xFF0000}, {" b", 0x111111}}, true},
        {"<color=red>x<color=#00FF00>y</color>z</color>",
         {{"x", 0xFF0000}, {"y", 0x00FF00}, {"z", 0xFF0000}},
         true},
        {"<color=nope>x</color>", {{"<color=nope>x</color>", 0x111111}}, false},  // unknown: kept
        {"1 < 2 <b>", {{"1 < 2 <b>", 0x111111}}, false},
        {"<color=\"#0000FF\">q", {{"q", 0x0000FF}}, true},  // unclosed: to the end
    };
    for (const Case& c : cases) {
        bool colored = false;
        auto runs = TextLayout::ParseRich(c.text, Color::Hex(0x111111), &colored);
        // Stops the test on a wrong run count, since the loop below indexes c.runs by the parsed
        // size.
        ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].first) << c.text;
            EXPECT_EQ(runs[i].color, Color::Hex(c.runs[i].second)) << c.text;
        }
        EXPECT_EQ(colored, c.colored) << c.text;
    }
}

// Joins the runs of each line and drops their colours, so the wrapping tests compare text alone.
std::vector<std::string> Lines(const std::vector<std::vector<TextRun>>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string s;
        for (const TextRun& r : line) s += r.text;
        out.push_back(s);
    }
    return out;
}

TEST(RenderTextLayoutTest, WrapsAtSpacesAndBreaksLongWords) {
    auto measure = [](std::string_view s) { return 10.0f * static_cast<float>(s.size()); };
    auto wrap = [&](const char* text, float width) {
        return Lines(TextLayout::Wrap(TextLayout::ParseRich(text, Color::white()), width, measure));
    };
    // Width 0 means no limit. At 75 the first two words (70) fit and all three (130) do not.
    EXPECT_EQ(wrap("one two three", 0), (std::vector<std::string>{"one two three"}));
    EXPECT_EQ(wrap("one two three", 75), (std::vector<std::string>{"one two", "three"}));
    EXPECT_EQ(wrap("a\nb c", 1000), (std::vector<std::string>{"a", "b c"}));
    EXPECT_EQ(wrap("abcdefgh", 30), (std::vector<std::string>{"abc", "def", "gh"}));
    // A coloured piece glued to a word wraps with it.
    EXPECT_EQ(wrap("xx yy<color=red>zz</color>", 50), (std::vector<std::string>{"xx", "yyzz"}));
}

TEST(RenderTextLayoutTest, PunctuationStaysWithItsWord) {
    auto measure = [](std::string_view s) { return 10.0f * static_cast<float>(s.size()); };
    auto wrap = [&](const char* text, float width) {
        return Lines(TextLayout::Wrap(TextLayout::ParseRich(text, Color::white()), width, measure));
    };
    // "OK COMPRIS" is exactly 100 wide, so plain wrapping would leave the "!" alone on the second
    // line; the break moves back one word instead.
    EXPECT_EQ(wrap("OK COMPRIS !", 100), (std::vector<std::string>{"OK", "COMPRIS !"}));
    EXPECT_EQ(wrap("ah oui ?", 50), (std::vector<std::string>{"ah", "oui ?"}));
    // The bytes C2 AB are one opening quotation mark in UTF-8, measured here as 20. "ab" with the
    // mark (50) would fit, but the mark must go with the word after it, and that line is exactly
    // 60.
    EXPECT_EQ(wrap("ab \xC2\xAB oui", 60), (std::vector<std::string>{"ab", "\xC2\xAB oui"}));
}

// The fitting rule: a fixed-width font whose glyphs are half the size wide and whose lines are
// 1.2 sizes high; a 100 x 30 box at size 20.
TEST(RenderTextLayoutTest, FitShrinksToAFloorBeforeBreakingBetweenWords) {
    const TextLayout::SizedMeasure measure = [](std::string_view s, int size) {
        return 0.5f * size * static_cast<float>(s.size());
    };
    const TextLayout::LineHeight lineHeight = [](int size) { return 1.2f * size; };
    struct Case {
        const char* text;
        Vector2 box;
        bool wrap;
        int size;
        float wrapWidth;
        bool fits;
    };
    // Twelve letters are 120 wide at size 20 and 96 at 16. The four words need 133 on one line
    // even at the floor of 14, so they break and return to size 20, where two lines take 48 of the
    // 60 high box. The twelve single letters need two lines at 14, 33.6 high against 30. A
    // wrapWidth of 0 means the text stays on one line.
    const Case cases[] = {
        {"ABCDEFGHIJ", {100, 30}, true, 20, 0, true},   // fits as it is
        {"ABCDEFGHIJKL", {100, 30}, true, 16, 0, true},  // shrinks a step or two, one line
        {"ABCDEFGHIJKLMN", {100, 30}, true, 14, 0, true},   // down to the floor, still one line
        {"ABCD EFGH IJKL MNOP", {100, 60}, true, 20, 100, true},  // too long at the floor: breaks
        {"ABCD EFGH IJKL MNOP", {100, 30}, false, 14, 0, false},  // may not break: overflows
        {"VERSTANDENXYZW!", {100, 60}, true, 14, 100, false},    // one word too wide: never split
        {"A B C D E F G H I J K L", {100, 30}, true, 14, 100, false},  // too tall even broken
        {"", {100, 30}, true, 20, 0, true},
    };
    for (const Case& c : cases) {
        const auto fit = TextLayout::FitBox(TextLayout::ParseRich(c.text, Color::white()), 20, 14, c.box, c.wrap,
                                            measure, lineHeight);
        EXPECT_EQ(fit.pixelSize, c.size) << c.text;
        EXPECT_EQ(fit.wrapWidth, c.wrapWidth) << c.text;
        EXPECT_EQ(fit.fits, c.fits) << c.text;
    }
}

struct RenderLabelTest : RenderFixture {
    DrawList list;
    Label* label = nullptr;
    RenderLabelTest() {
        label = Place("label", 0, 0, 400, 100)->AddComponent<Label>();
        label->text = "Coins 10";
    }
    // Building the draw list is enough to make a label render its text, so these tests never start
    // the platform.
    void Frame() { FrameBuilder::Build(scene, {750, 1334}, list); }
};

TEST_F(RenderLabelTest, RendersTextOnlyWhenItChanges) {
    Frame();
    // Read after the first frame, so the first render of "Coins 10" is not counted.
    long rendered = Label::RenderCount();
    Frame();
    EXPECT_EQ(Label::RenderCount(), rendered);  // unchanged text: cached texture
    label->color = Color::Hex(0xE53935);        // plain text takes its colour when drawn
    label->color.a = 0.3f;
    Frame();
    EXPECT_EQ(Label::RenderCount(), rendered);
    label->text = "Coins 11";
    Frame();
    EXPECT_EQ(Label::RenderCount(), rendered + 1);
    label->text = "Coins 10";  // seen before: shared cache
    Frame();
    EXPECT_EQ(Label::RenderCount(), rendered + 1);
    label->text = "<color=#FF0000>Coins</color> 10";
    Frame();
    label->color = Color::white();  // coloured runs are baked: a new colour renders again
    Frame();
    // The three renders are "Coins 11", the tagged text, and the tagged text again in white.
    EXPECT_EQ(Label::RenderCount(), rendered + 3);
}

TEST_F(RenderLabelTest, OffScreenLabelIsNotRendered) {
    // The text must be one not rendered before: a cached one would leave the count unchanged even
    // if the label were drawn.
    label->text = "far away 123";
    label->rectTransform()->SetAnchoredPosition({5000, 0});
    long rendered = Label::RenderCount();
    Frame();
    EXPECT_EQ(Label::RenderCount(), rendered);
}

TEST_F(RenderLabelTest, WrappedTextGrowsInHeight) {
    label->fontSize = 32;
    Vector2 one = label->PreferredSize();
    label->text = "a much longer sentence that cannot fit on a single line of this label";
    Vector2 many = label->PreferredSize();
    EXPECT_LE(many.x, 400);
    // Two and a half times the height of one line can only be reached with three lines or more.
    EXPECT_GE(many.y, 2.5f * one.y);
}

// A filler of blank-separated marks fills the first line to the box's edge and stops there.
TEST_F(RenderLabelTest, MaxLinesCutsAFillerAtTheEdge) {
    label->fontSize = 32;
    label->text = "Kitten";
    const Vector2 one = label->PreferredSize();
    std::string filler = "Kitten";
    // The blank before each mark is a place to break, so the cut can fall close to the edge.
    for (int i = 0; i < 53; ++i) filler += " _";
    label->text = filler;
    label->maxLines = 1;
    const Vector2 cut = label->PreferredSize();
    EXPECT_NEAR(cut.y, one.y, 1);
    EXPECT_GT(cut.x, 300);
    EXPECT_LE(cut.x, 400);
    EXPECT_TRUE(label->FitsBox());
    // 0 lifts the limit, and the same text then runs on to further lines.
    label->maxLines = 0;
    EXPECT_GE(label->PreferredSize().y, 2 * one.y);
}

}  // namespace
}  // namespace RenderTest
