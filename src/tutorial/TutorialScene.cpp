/*
 * Builds the tutorial's objects over an existing laboratory: an arrow for the formula button and
 * for each bottle button found, and a mask for the laboratory and the room. The arrows hang under
 * one TutorialScreen, which also receives the loaded scripts and is added to the app's screens.
 * Arrows and mask panels start hidden; TutorialArrow and TutorialMask bring them up later. The
 * laboratory and its buttons must be in place first, since they are looked up by name.
 */
#include "src/tutorial/TutorialScene.h"

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/lab/BottleScreen.h"
#include "src/lab/Traits.h"
#include "src/tutorial/HoleBlocker.h"
#include "src/tutorial/TutorialArrow.h"
#include "src/tutorial/TutorialMask.h"
#include "src/tutorial/TutorialScreen.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Screens::Elements::TutorialArrow;

namespace {

constexpr const char* kLab = "bottle.select";
constexpr const char* kLabHint = "tutorial.choose.formula";
constexpr const char* kRoom = "room";
constexpr const char* kRoomHint = "tutorial.feed";

// The caption sits beside the main bottle, on the side of the button it explains, clear of the
// popups that open under the currency bar and in the middle of the screen.
constexpr float kCaptionY = 650;
constexpr float kCaptionX = 236;
constexpr Vector2 kCaptionSize{230, 124};
// How far the hand's centre stands off the edge of the button it points at.
constexpr float kHandGap = 40;

// Keeps a reference to the UiBuilder, which therefore has to outlive it.
struct Builder {
    UiBuilder& b;

    // An object over `target`, for a parent that covers the same rectangle as the target's parent.
    GameObject* Over(const std::string& name, GameObject* parent, Engine::RectTransform* target) {
        GameObject* object = b.Object(name, parent, {0.5f, 0.5f}, {0, 0}, target->sizeDelta);
        Engine::RectTransform* rect = object->rectTransform();
        // Copying the anchors as well as the offset keeps the copy over its target when the parent
        // changes size. The values are taken once, so a target moved afterwards is not followed.
        rect->anchorMin = target->anchorMin;
        rect->anchorMax = target->anchorMax;
        rect->pivot = target->pivot;
        rect->SetAnchoredPosition(target->anchoredPosition());
        return object;
    }

    void Hand(GameObject* parent, Engine::RectTransform* target, bool fromBelow) {
        GameObject* at = Over("at", parent, target);
        // Measured from the button's centre: a button 100 high gives 50 + 40 = 90, downwards when
        // the hand points from below, upwards with the hand turned half round otherwise.
        const float offset = target->sizeDelta.y / 2 + kHandGap;
        b.Pointer("hand", at, {0.5f, 0.5f}, {0, fromBelow ? -offset : offset}, fromBelow ? 0 : 180);
    }

    // `text` with "{0}" filled by `parameter`.
    GameObject* Caption(const std::string& name, GameObject* parent, float side, const std::string& text,
                        int fontSize, const std::string& parameter = {}) {
        GameObject* bubble = b.Panel(name, parent, {0.5f, 0}, {side * kCaptionX, kCaptionY}, kCaptionSize);
        GameObject* words = b.Object("text", bubble, {0.5f, 0.5f}, {0, 0}, kCaptionSize - Vector2{24, 16});
        b.Words(words, text, fontSize, true, Palette::kText);
        auto* node = words->AddComponent<Text>();
        node->SetText(text);
        // One entry is passed even when parameter is empty, so a text without "{0}" can leave it
        // out.
        node->SetData(std::vector<std::string>{parameter});
        return bubble;
    }

    // The plain look (a short caption and a hand) and, in "NewText", the full instruction with
    // its own hand.
    TutorialArrow* Arrow(GameObject* parent, const char* name, TutorialArrow::ArrowPosition position,
                         Engine::RectTransform* target, bool fromBelow, const std::string& shortText,
                         const std::string& longText, const std::string& parameter = {}) {
        // The child names "Image", "Text" and "NewText" are the ones TutorialArrow::Activate
        // searches for; if one is renamed, the swap to the full instruction no longer happens.
        GameObject* root = b.Stretched(std::string("arrow.") + name, parent);
        GameObject* image = b.Stretched("Image", root);
        Hand(image, target, fromBelow);
        // By the target's place in its layout, whatever the window's size.
        const float anchorX = target->anchorMin.x;
        // The anchor decides first, and the offset only for a centred anchor: anchor 0.5 with x
        // -120 is left, so the caption goes to -236. A button exactly in the middle counts as
        // right.
        const bool left = anchorX < 0.5f || (anchorX == 0.5f && target->anchoredPosition().x < 0);
        const float side = left ? -1.0f : 1.0f;
        Caption("Text", root, side, shortText, Layout::kBodyText);
        GameObject* newText = b.Stretched("NewText", root);
        Caption("bubble", newText, side, longText, Layout::kBodyText, parameter);
        Hand(newText, target, fromBelow);
        newText->SetActive(false);
        root->SetActive(false);
        auto* arrow = root->AddComponent<TutorialArrow>();
        arrow->position = position;
        return arrow;
    }

    // Four panels and the blocker, inserted just under `hint` so that the hint stays above them.
    void Mask(GameObject* screen, const char* hint) {
        GameObject* root = b.Stretched("tutorial.mask", screen);
        // Taking the hint's index pushes the hint one place up. If the screen has no such hint,
        // the mask stays where it was created.
        if (GameObject* above = screen->Find(hint)) root->SetSiblingIndex(above->SiblingIndex());
        auto* mask = root->AddComponent<Screens::TutorialMask>();
        mask->scope = screen;
        // Pairs with names by index, so both arrays must keep the same order.
        Node** panels[] = {&mask->left, &mask->right, &mask->top, &mask->bottom};
        const char* names[] = {"left", "right", "top", "bottom"};
        for (int i = 0; i < 4; ++i) {
            // The zero size is a placeholder: TutorialMask sets size, pivot and position each time
            // it shows the panel.
            GameObject* panel = b.Object(names[i], root, {0.5f, 0.5f}, {0, 0}, {0, 0});
            b.Picture(panel, "white-square", Palette::kDimmer);
            panel->SetActive(false);
            *panels[i] = panel->AddComponent<Node>();
        }
        GameObject* block = b.Stretched("block.click", root);
        auto* blocker = block->AddComponent<Screens::Elements::HoleBlocker>();
        // Invisible, since this picture is there only to catch touches; the panels do the
        // darkening.
        blocker->color = Color(0, 0, 0, 0);
        block->SetActive(false);
        mask->blockClick = block->AddComponent<Node>();
    }
};

}  // namespace

void BuildTutorialScene(SceneContext& context) {
    UiBuilder b{context.scene};
    Builder builder{b};
    GameObject* lab = context.uiCanvas->Find(kLab);
    // Leaving here also skips the room's mask, which is built at the end.
    if (!lab) {
        Engine::Log::Error("tutorial: no laboratory to guide");
        return;
    }

    GameObject* root = b.Stretched("tutorial", lab);
    // Arrows only point: every touch goes to the button under them.
    root->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    if (GameObject* hint = lab->Find(kLabHint)) root->SetSiblingIndex(hint->SiblingIndex());
    auto* screen = root->AddComponent<Screens::TutorialScreen>();
    screen->tutorialInfos = Engine::Assets::LoadAll<Data::TutorialInfo>(Data::TutorialInfo::kFolder,
                                                                          &Data::TutorialInfo::Parse);

    auto* bottleScreen = lab->GetComponent<Screens::BottleScreen>();
    if (GameObject* formula = lab->Find("button.formula")) {
        TutorialArrow* arrow = builder.Arrow(root, "formula", TutorialArrow::ArrowPosition::Formula,
                                             formula->rectTransform(), true, Strings::Get("TUTORIAL_TAP_HERE"),
                                             Strings::Get("TUTORIAL_OPEN_FORMULAS"));
        screen->tutorialArrows.push_back(arrow);
        // The laboratory screen gets the same arrow object that the tutorial screen lists, so both
        // act on one hint.
        if (bottleScreen) bottleScreen->formulaArrow = arrow;
    }
    for (const Trait& trait : kTraits) {
        GameObject* button = lab->Find(std::string("creator.part/bottles/button.") + trait.buttonName);
        // A missing button is skipped without leaving a gap, so an index in tutorialArrows does
        // not tell which button an arrow serves; its position field does.
        if (!button) continue;
        // The cast relies on trait.button using the numbers of ArrowPosition. The trait's label
        // fills "{0}" in the long text, and false puts the hand above the bottle.
        screen->tutorialArrows.push_back(builder.Arrow(root, trait.buttonName,
                                                       static_cast<TutorialArrow::ArrowPosition>(trait.button),
                                                       button->rectTransform(), false,
                                                       Strings::Get("TUTORIAL_HOLD_TO_POUR"),
                                                       Strings::Get("TUTORIAL_POUR"), Strings::Get(trait.labelKey)));
    }
    context.app.screens.push_back(screen);

    // Comes after the arrows' root was placed under the same hint, so the order from the bottom up
    // is arrows, mask, hint.
    builder.Mask(lab, kLabHint);
    if (GameObject* room = context.uiCanvas->Find(kRoom)) builder.Mask(room, kRoomHint);
}

}  // namespace Tavorin
