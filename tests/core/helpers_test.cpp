/*
 * Checks small static helpers for numbers, arrays, the stored day or night setting, material
 * colours and upper case, and the pop-in of a panel. The helper tests compare a return value, or
 * read back what a call left in the preferences, the log or a material. The panel tests share a
 * fixture that builds a hidden panel. Each one activates it, steps the clock and samples the scale
 * and the image's alpha on the way.
 */
#include "src/core/Helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "src/core/TextCase.h"
#include "src/core/UIShow.h"
#include "support/GameFixture.h"

namespace Tavorin {
namespace {

using Engine::Color;

class HelpersTest : public Testing::GameFixture {};

TEST_F(HelpersTest, Numbers) {
    EXPECT_EQ(Math::Min(3, -2), -2);
    // The ad retry delay: 2 to the power of min(6, attempts).
    EXPECT_EQ(Math::Pow(2, Math::Min(6, 9)), 64);
    // The product is rounded to float before it is widened, so it is not the double nearest 1.21.
    // The exact match holds only while Pow works in float.
    EXPECT_EQ(Math::Pow(1.1, 2), static_cast<double>(1.1f * 1.1f));  // single precision
}

TEST_F(HelpersTest, Arrays) {
    const std::vector<std::string> names{"a", "b", "a"};
    // "a" stands at 0 and 2, and the first match wins.
    EXPECT_EQ(ArrayEx::IndexOf(names, "a"), 0);
    EXPECT_EQ(ArrayEx::IndexOf(names, "z"), -1);
    // Fractions are cut towards zero: -1.7 gives -1, where rounding down would give -2.
    EXPECT_EQ(ArrayEx::ToInt({-1.7f, 2.9f}), (Vector2Int{-1, 2}));
}

TEST_F(HelpersTest, StoredEnvironment) {
    const struct {
        const char* stored;  // null: nothing stored
        EnvironmentType loaded;
    } cases[] = {{nullptr, EnvironmentType::Day},
                 {"Night", EnvironmentType::Night},
                 {"night", EnvironmentType::Night},
                 {"DAY", EnvironmentType::Day}};
    for (const auto& c : cases) {
        // Without this the row with nothing stored would read the value of an earlier row.
        Engine::Prefs::DeleteAll();
        if (c.stored) Engine::Prefs::SetString("DayNightValue", c.stored);
        EXPECT_EQ(EnvironmentEx::Load(), c.loaded) << (c.stored ? c.stored : "(none)");
    }
    EnvironmentEx::Save(EnvironmentType::Night);
    EXPECT_EQ(Engine::Prefs::GetString("DayNightValue"), "Night");
}

TEST_F(HelpersTest, AnUnknownEnvironmentNameIsReportedAndReadsAsDay) {
    Engine::Prefs::SetString("DayNightValue", "Dusk");
    EXPECT_EQ(EnvironmentEx::Load(), EnvironmentType::Day);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Dusk"}));
}

TEST_F(HelpersTest, MaterialColourIsOpaqueAndEmissionKeepsItsAlpha) {
    Engine::Material material;
    const Color halfBlue{0, 0, 1, 0.5f};
    Material_Color::SetColor(material, halfBlue);
    EXPECT_EQ(material.GetColor("_Color"), (Color{0, 0, 1, 1}));
    Material_Color::SetEmissionColor(material, halfBlue);
    EXPECT_EQ(material.GetColor("_Emission"), halfBlue);
}

// The pop-in of interface panels.
class UIShowTest : public Testing::GameFixture {
protected:
    UIShowTest() {
        panel = scene->CreateUIObject("panel");
        // Hidden before the component is added, so the pop starts at the test's own
        // SetActive(true) and isFade can be set before it.
        panel->SetActive(false);
        // A full scale of 2 and an alpha of 0.8 show that the pop returns to the panel's own
        // values and not to a fixed 1.
        panel->transform()->SetLocalScale({2, 2, 2});
        image = panel->AddComponent<Engine::Image>();
        image->color.a = 0.8f;
        show = panel->AddComponent<UIAnimation::Scripts::UIShow>();
    }
    float Scale() const { return panel->transform()->localScale().x; }

    Engine::GameObject* panel;
    Engine::Image* image;
    UIAnimation::Scripts::UIShow* show;
};

TEST_F(UIShowTest, PopsInFromNothingWithAnOvershoot) {
    panel->SetActive(true);
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(image->color.a, 0.8f);  // no fade unless asked
    float largest = 0;
    // The peak is sampled after each frame, because the final scale alone cannot show the
    // overshoot.
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        largest = std::max(largest, Scale());
    }
    EXPECT_GT(largest, 2);
    EXPECT_FLOAT_EQ(Scale(), 2);
}

TEST_F(UIShowTest, FadesInAfterThePop) {
    show->isFade = true;
    panel->SetActive(true);
    EXPECT_EQ(image->color.a, 0);
    RunSeconds(0.24);
    // At 0.24 seconds the fade has not begun; at 0.54 it is complete.
    EXPECT_EQ(image->color.a, 0);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

TEST_F(UIShowTest, HiddenMidPopTheNextPopReachesTheFullScaleAgain) {
    show->isFade = true;
    panel->SetActive(true);
    RunSeconds(0.1);
    panel->SetActive(false);
    // Hiding restores the full values at once. A pop that took half-grown ones as its target would
    // end too small.
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
    panel->SetActive(true);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(Scale(), 2);
    EXPECT_FLOAT_EQ(image->color.a, 0.8f);
}

}  // namespace
}  // namespace Tavorin

TEST(TextCaseTest, UpperCaseKeepsUtf8AndCapitalisesAccentedLetters) {
    EXPECT_EQ(Tavorin::UpperCase("baby hamster"), "BABY HAMSTER");
    EXPECT_EQ(Tavorin::UpperCase("énergie insuffisante"), "ÉNERGIE INSUFFISANTE");
    // The sharp s stays as it is, while ü becomes Ü.
    EXPECT_EQ(Tavorin::UpperCase("münzen straße"), "MÜNZEN STRAßE");
    EXPECT_EQ(Tavorin::UpperCase("cœur 🐹"), "CŒUR 🐹");
}
