/*
 * Checks the component that puts the transform, renderers and interface parts of an object behind
 * one set of getters and setters, and that plays timed steps on them. The first tests set a value
 * through the node and read it back from the wrapped component. The later ones hand steps to
 * Sequence, move the clock with RunSeconds or RunFrames, and look at the values reached, the list
 * from sequences() and the lookup by name. That list and the running animations are separate
 * things: a sequence can leave the list and still play on.
 */
#include "src/core/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/GameFixture.h"

namespace Tavorin {
namespace {

using Engine::Color;
using Engine::Vector3;

class NodeTest : public Testing::GameFixture {
protected:
    // The two makers differ in the object they create: the interface object has a rect transform,
    // which turns the position calls to its anchored position.
    Node* UINode(const std::string& name = "panel") {
        return scene->CreateUIObject(name)->AddComponent<Node>();
    }
    Node* WorldNode(const std::string& name = "thing") {
        return scene->CreateObject(name)->AddComponent<Node>();
    }
};

TEST_F(NodeTest, PositionFamiliesActOnTheAnchoredPositionOfUIAndTheLocalPositionOtherwise) {
    Node* ui = UINode();
    ui->rectTransform()->SetAnchoredPosition3D({10, 20, 5});
    EXPECT_EQ(ui->GetPosition(), (Vector3{10, 20, 0}));  // reading a UI position gives z = 0
    EXPECT_EQ(ui->GetPositionZ(), 5);
    // Setting x must keep the stored z of 5, not write back the 0 that GetPosition reports.
    ui->SetPositionX(-3);
    EXPECT_EQ(ui->rectTransform()->anchoredPosition3D(), (Vector3{-3, 20, 5}));
    ui->SetPosition(7, 8);  // keeps z
    EXPECT_EQ(ui->rectTransform()->anchoredPosition3D(), (Vector3{7, 8, 5}));

    Node* world = WorldNode();
    world->SetPosition(Vector3{1, 2, 3});
    world->SetPositionY(9);
    // The two-part form replaces x and y, so the 9 becomes 5, and leaves z at 3.
    world->SetPosition(Engine::Vector2{4, 5});
    EXPECT_EQ(world->transform()->localPosition(), (Vector3{4, 5, 3}));
}

TEST_F(NodeTest, OneAxisSettersKeepTheOtherAxes) {
    Node* n = WorldNode();
    n->SetRotation(10, 20, 30);
    n->SetRotationY(45);
    EXPECT_EQ(n->GetRotation(), (Vector3{10, 45, 30}));
    // The form with one number turns about z and clears the other two axes, unlike the one-axis
    // setters.
    n->SetRotation(15.0f);
    EXPECT_EQ(n->GetRotation(), (Vector3{0, 0, 15}));
    n->SetScale(2, 3, 4);
    n->SetScaleZ(1);
    EXPECT_EQ(n->transform()->localScale(), (Vector3{2, 3, 1}));
    // The single number is the x scale: 2 out of (2, 3, 1).
    EXPECT_EQ(n->GetScale(), 2);
}

// The order is canvas group, sprite renderer, image, label. Each row leaves out the first
// component of the row before, so the next in order has to take the fade while those behind it
// stay at 1.
TEST_F(NodeTest, FadeChangesOnlyTheFirstComponentOfItsOrder) {
    // Each row: the components on the object, and the one whose alpha must change.
    struct Case {
        const char* name;
        bool group, sprite, image, label;
    };
    for (const Case& c :
         {Case{"group", true, true, true, true}, Case{"sprite", false, true, true, true},
          Case{"image", false, false, true, true}, Case{"label", false, false, false, true}}) {
        Engine::GameObject* o = scene->CreateUIObject(c.name);
        auto* group = c.group ? o->AddComponent<Engine::CanvasGroup>() : nullptr;
        auto* sprite = c.sprite ? o->AddComponent<Engine::SpriteRenderer>() : nullptr;
        auto* image = c.image ? o->AddComponent<Engine::Image>() : nullptr;
        auto* label = o->AddComponent<Engine::Label>();
        o->AddComponent<Node>()->SetFade(0.25f);
        const std::string first = c.name;
        if (group) {
            EXPECT_EQ(group->alpha, 0.25f);
        }
        if (sprite) {
            EXPECT_EQ(sprite->color.a, first == "sprite" ? 0.25f : 1.0f) << c.name;
        }
        if (image) {
            EXPECT_EQ(image->color.a, first == "image" ? 0.25f : 1.0f) << c.name;
        }
        EXPECT_EQ(label->color.a, first == "label" ? 0.25f : 1.0f) << c.name;
    }
}

TEST_F(NodeTest, ColourReachesEveryKindAndAMeshStaysOpaque) {
    Engine::GameObject* o = scene->CreateObject("all");
    auto* sprite = o->AddComponent<Engine::SpriteRenderer>();
    auto* mesh = o->AddComponent<Engine::MeshRenderer>();
    auto* camera = o->AddComponent<Engine::Camera>();
    auto* node = o->AddComponent<Node>();
    const Color halfRed{1, 0, 0, 0.5f};
    node->SetColor(halfRed);
    EXPECT_EQ(sprite->color, halfRed);
    EXPECT_EQ(camera->backgroundColor, halfRed);
    // The mesh takes the red but has its alpha forced to 1. The sprite and the camera background
    // keep the 0.5, and so does the emission colour below.
    EXPECT_EQ(mesh->material.color(), (Color{1, 0, 0, 1}));
    node->SetFade(0.2f);  // the sprite renderer comes first
    EXPECT_EQ(sprite->color.a, 0.2f);
    node->SetEmissionColor(halfRed);
    EXPECT_EQ(mesh->material.GetColor("_Emission"), halfRed);
}

TEST_F(NodeTest, MissingComponentsAreSkipped) {
    Node* n = WorldNode();
    n->SetFade(0.5f);
    n->SetProgress(0.5f);
    n->SetFlipX(true);
    EXPECT_EQ(n->GetProgress(), 0);
    EXPECT_FALSE(n->GetFlipX());
    // A step made for a missing component tests as false, so callers can check it before they
    // build on it.
    EXPECT_FALSE(n->Fade(1, 0));
    EXPECT_FALSE(n->Progress(1, 1));
    EXPECT_FALSE(n->Volume(1, 1));
    EXPECT_FALSE(n->Field(1, 30));
    EXPECT_TRUE(n->sequences().empty());  // a step for a missing component starts no sequence
    EXPECT_EQ(n->GetWidth(), 0);
}

TEST_F(NodeTest, SetSpriteIgnoresEmptyAndPlaceholderSpritesAndResizesSimpleImages) {
    Node* n = UINode();
    auto* image = n->gameObject()->AddComponent<Engine::Image>();
    n->SetSize(10, 10);
    const Engine::Sprite* circle = Engine::Sprites::Get("circle");
    n->SetSprite(Engine::Sprites::Get("white-square"));
    n->SetSprite(nullptr);
    // Both calls leave the image untouched: the sprite "white-square" is treated like no sprite at
    // all.
    EXPECT_EQ(image->overrideSprite, nullptr);
    // With false the node keeps its width of 10; the call without the argument takes the width of
    // the sprite.
    n->SetSprite(circle, false);
    EXPECT_EQ(image->overrideSprite, circle);
    EXPECT_EQ(n->GetWidth(), 10);
    n->SetSprite(circle);
    EXPECT_EQ(n->GetWidth(), circle->width());
}

TEST_F(NodeTest, SetDataFillsNumberedPlaceholdersAndKeepsTheTemplate) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
        const char* shown;
    };
    const Case cases[] = {
        {"{0} / {1}", {"3", "20"}, "3 / 20"},
        {"no placeholders", {"3"}, "no placeholders"},
        {"{0} and {1}", {"one"}, "one and {1}"},  // without a value the placeholder stays
        {"{0}{0}", {"ab"}, "abab"},
        {"{1} before {0}", {"a", "b"}, "b before a"},
    };
    Engine::GameObject* o = scene->CreateUIObject("text");
    o->AddComponent<Engine::Label>();
    auto* text = o->AddComponent<Text>();
    // One text object serves all rows, so SetText must replace the template of the row before.
    for (const Case& c : cases) {
        text->SetText(c.text);
        text->SetData(c.values);
        EXPECT_EQ(text->GetValue(), c.shown) << c.text;
        EXPECT_EQ(text->parameter, c.text);
    }
    text->SetText("{0} / {1}");
    text->SetData(std::vector<int>{3, 20});
    // SetData fills the template kept in parameter, not the text on show. After the first call the
    // label reads "3 / 20" and has no placeholder left, so filling that would never give "4 / 20".
    text->SetData(std::vector<int>{4, 20});
    EXPECT_EQ(text->GetText(), "4 / 20");
}

TEST_F(NodeTest, TextWithoutALabelReadsEmpty) {
    auto* text = scene->CreateUIObject("bare")->AddComponent<Text>();
    text->SetText("hello");
    EXPECT_EQ(text->GetValue(), "");
    // The template is stored even when there is no label to show it.
    EXPECT_EQ(text->parameter, "hello");
}

// Timed sequences.

TEST_F(NodeTest, TwoBuildsOnOneNodeRunTogether) {
    Node* n = WorldNode();
    n->Sequence({n->Move(1, 10, 0, 0)});
    // A second Sequence call neither replaces the first nor waits for it.
    n->Sequence({n->Scale(1, 2)});
    ASSERT_EQ(n->sequences().size(), 2u);
    RunSeconds(0.5);
    EXPECT_GT(n->GetPositionX(), 0);
    EXPECT_GT(n->GetScale(), 1);
    // The clock is now at 1.1 seconds, past the one-second length of both sequences.
    RunSeconds(0.6);
    EXPECT_EQ(n->GetPositionX(), 10);
    EXPECT_EQ(n->GetScale(), 2);
}

TEST_F(NodeTest, StepsPlayInOrderWithDelaysAndCompletion) {
    Node* n = WorldNode();
    std::vector<std::string> record;
    // The value runs to 0.5 seconds, the delay to 1.0 and the scale to 1.5. The first look at 0.75
    // falls in the delay and the second at 1.55 after the end. The check for an empty record keeps
    // "value" from being added twice if the callback receives 1 more than once.
    n->Sequence({n->Value(0.5f, 0, 1,
                          [&](float v) {
                              if (v == 1 && record.empty()) record.push_back("value");
                          }),
                 n->Delay(0.5f), n->Scale(0.5f, 3), n->Name("grow"),
                 n->Complete([&] { record.push_back("done"); })});
    RunSeconds(0.75);
    EXPECT_EQ(record, std::vector<std::string>{"value"});
    EXPECT_EQ(n->GetScale(), 1);  // still in the delay
    EXPECT_TRUE(n->GetTween("grow"));
    RunSeconds(0.8);
    EXPECT_EQ(record, (std::vector<std::string>{"value", "done"}));
    EXPECT_EQ(n->GetScale(), 3);
    EXPECT_FALSE(n->GetTween("grow"));  // finished sequences are not found
}

TEST_F(NodeTest, DeactivatingStopsSequencesWithoutCompletingThem) {
    Node* n = WorldNode();
    bool completed = false;
    n->Sequence({n->Scale(1, 2), n->Complete([&] { completed = true; })});
    RunSeconds(0.5);
    n->Deactivate();
    // Read after the stop, so any later movement would show as a difference.
    const float halfway = n->GetScale();
    RunSeconds(1);
    EXPECT_FALSE(completed);
    EXPECT_EQ(n->GetScale(), halfway);
    EXPECT_TRUE(n->sequences().empty());
}

TEST_F(NodeTest, StopTweensWithoutResetSparesTheButtonAnimation) {
    Node* n = WorldNode();
    n->Sequence({n->Scale(1, 2), n->Name("button.animation")});
    n->Sequence({n->Move(1, 10, 0, 0), n->Name("slide")});
    RunSeconds(0.25);
    // Without reset, the sequence named "button.animation" is taken off the list but goes on
    // playing, while "slide" is stopped where it stands.
    n->StopTweens(false, false);
    EXPECT_TRUE(n->sequences().empty());
    const float x = n->GetPositionX();
    RunSeconds(1);
    EXPECT_EQ(n->GetPositionX(), x);
    EXPECT_EQ(n->GetScale(), 2);  // the press animation played to its end
}

TEST_F(NodeTest, StopTweensWithResetKillsEvenTheUntrackedButtonAnimation) {
    Node* n = WorldNode();
    n->Sequence({n->Scale(1, 2), n->Name("button.animation")});
    RunSeconds(0.25);
    // This first call takes the animation off the list while it still runs. The second, with
    // reset, has to stop it although the list no longer holds it.
    n->StopTweens(false, false);
    n->StopTweens(true, false);
    const float scale = n->GetScale();
    RunSeconds(1);
    EXPECT_EQ(n->GetScale(), scale);
}

TEST_F(NodeTest, StopTweenByName) {
    Node* n = WorldNode();
    bool completed = false;
    n->Sequence({n->Scale(1, 2), n->Name("pop"), n->Complete([&] { completed = true; })});
    n->StopTween("no such name", false);  // does nothing
    EXPECT_EQ(n->sequences().size(), 1u);
    RunSeconds(0.25);
    // Only 0.25 of the one second has passed, so the scale of 2 and the completion callback both
    // come from this call.
    n->StopTween("pop", true);  // jumps to the end
    EXPECT_TRUE(completed);
    EXPECT_EQ(n->GetScale(), 2);
    EXPECT_TRUE(n->sequences().empty());
}

TEST_F(NodeTest, GetTweenFindsTheNewestPlayingSequenceOfAName) {
    Node* n = WorldNode();
    // Two sequences may share a name. Move is the later one, so the lookup returns it first.
    Engine::SequenceHandle older = n->Sequence({n->Scale(1, 2), n->Name("pop")});
    Engine::SequenceHandle newer = n->Sequence({n->Move(2, 1, 0, 0), n->Name("pop")});
    RunFrames(1);
    EXPECT_EQ(n->GetTween("pop"), newer);
    // Destroying one sequence by its handle leaves its namesake playing, and the lookup falls back
    // to that.
    n->DestroySequence(newer, false);
    EXPECT_EQ(n->GetTween("pop"), older);
    EXPECT_EQ(n->sequences().size(), 1u);
}

TEST_F(NodeTest, FinishedSequencesDoNotPileUp) {
    Node* n = WorldNode();
    for (int i = 0; i < 50; ++i) {
        // Each pulse lasts 0.05 seconds and gets 0.1 to finish, so finished ones must leave the
        // list as new ones arrive. At most one may remain at the end.
        n->Sequence({n->Scale(0.05f, 1.0f + i), n->Name("pulse")});
        RunSeconds(0.1);
    }
    EXPECT_LE(n->sequences().size(), 1u);
}

}  // namespace
}  // namespace Tavorin
