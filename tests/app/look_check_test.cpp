// The look check over the real laboratory, and over small screens that break one rule each.
#include <gtest/gtest.h>

#include <string>

#include "app/MainScene.h"
#include "app/automation/LookCheck.h"
#include "engine/ui/Label.h"
#include "src/core/Button.h"
#include "src/core/UiBuilder.h"
#include "support/GameFixture.h"

namespace Tavorin::App {
namespace {

using Engine::GameObject;

// Looks for a part of a message, so a test can name the words it cares about without repeating the
// path and the details around them.
bool Mentions(const std::vector<std::string>& faults, const std::string& what) {
    for (const std::string& fault : faults)
        if (fault.find(what) != std::string::npos) return true;
    return false;
}

class LookCheckTest : public Testing::GameFixture {};

TEST_F(LookCheckTest, TheLaboratoryIsTidyUntilACaptionIsTooLong) {
    Options options;
    options.offline = true;
    BuildMainScene(*scene, options);
    // The loading screen covers the laboratory at first. The loop runs until it is switched off,
    // for at most 600 frames, and the state check after it catches a load that did not get there.
    for (int frame = 0; frame < 600 && scene->Find("ui.loading")->activeSelf(); ++frame) RunFrames(1);
    ASSERT_EQ(CurrentStateName(), "Creator");
    // Compared with an empty list instead of asking for emptiness, so that a failure prints the
    // faults.
    EXPECT_EQ(LookFaults(*scene), std::vector<std::string>{});

    GameObject* caption = scene->Find("ui.canvas/bottle.select/next.button/text");
    ASSERT_NE(caption, nullptr);
    // Only this caption changes after the clean result above, so the faults that follow come from
    // it.
    caption->GetComponent<Engine::Label>()->text = "A DELIBERATELY LONG CAPTION THAT NO BUTTON COULD EVER HOLD";
    const auto faults = LookFaults(*scene);
    EXPECT_TRUE(Mentions(faults, "ui.canvas/bottle.select/next.button/text: \"A DELIBERATELY LONG CAPTION"))
        << ::testing::PrintToString(faults);
    EXPECT_TRUE(Mentions(faults, "does not fit its box"));
}

// One small screen per rule; the label "b" (or the second button) breaks it, or nothing does.
TEST_F(LookCheckTest, ReportsEachKindOfFault) {
    struct Case {
        const char* name;
        const char* text;
        Engine::Vector2 position;  // of "b", from the centre
        bool button;
        bool covered;  // a popup's dimmer over both
        const char* fault;  // empty: tidy
        bool picture = false;  // "b" is a picture
    };
    // Both objects are 200 by 100 and "a" sits at the centre. A "b" 300 lower is clear of it, one
    // moved 20 aside still shares 180 of the width, and one moved 60 shares 140. At 500 it spans
    // 400 to 600 from the centre, which is past the edge of the screen.
    const Case cases[] = {
        {"tidy", "B", {0, -300}, false, false, ""},
        {"too long", "WORDS WORDS WORDS WORDS WORDS WORDS WORDS", {0, -300}, false, false, "does not fit its box"},
        {"off screen", "B", {500, -300}, false, false, "runs off the screen"},
        {"empty", "", {0, -300}, false, false, "empty text"},
        {"untranslated", "<err-localization>", {0, -300}, false, false, "missing translation"},
        {"labels over each other", "B", {20, 0}, false, false, "label over"},
        {"buttons over each other", "B", {60, 0}, true, false, "button over"},
        {"under a popup", "B", {20, 0}, false, true, ""},
        {"a picture over a word", "", {20, 0}, false, false, "picture over", true},
        {"a picture beside a word", "", {0, -300}, false, false, "", true},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh scene, so a fault of one case cannot show up in the next.
        Testing::ResetProcessState();
        Engine::Scene screen;
        UiBuilder b{screen};
        GameObject* canvas = screen.CreateUIObject("canvas");
        canvas->AddComponent<Engine::Canvas>();
        auto place = [&](const char* name, Engine::Vector2 position, const char* text) {
            GameObject* object = b.Object(name, canvas, {0.5f, 0.5f}, position, {200, 100});
            // Only "b" turns into a picture while "a" stays a word, which gives the pair that the
            // picture rule is about.
            if (c.picture && *name == 'b')
                b.Picture(object, "emoji:1F512");
            else if (c.button)
                b.TextButton(object, text, 40, Palette::kMain);
            else
                b.Words(object, text, 40, true, Palette::kText);
        };
        // The order matters: "b" is added later and therefore lies over "a".
        place("a", {0, 0}, "A");
        place("b", c.position, c.text);
        // Added last and stretched over the canvas, so it covers both labels. They overlap just as
        // in the case that reports a fault, but what lies under a popup is not reported.
        if (c.covered) b.Picture(b.Stretched("dimmer", canvas), "white-square", Palette::kDimmer, true);
        const auto faults = LookFaults(screen);
        if (*c.fault == '\0')
            EXPECT_EQ(faults, std::vector<std::string>{}) << c.name;
        else
            EXPECT_TRUE(Mentions(faults, c.fault)) << c.name << ": " << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace Tavorin::App
