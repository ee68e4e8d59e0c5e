#pragma once
// Darkens a screen around one control to draw the eye to it: four panels frame a hole `padding`
// wider than the control on every side. Shown with a block, taps outside the hole do nothing
// while the control in the hole still takes them. A mask sits in its screen just under the
// screen's hint, and answers only for controls of that screen.
#include "src/core/Node.h"

namespace Engine {
class RectTransform;
}

namespace Tavorin::Screens {

class TutorialMask : public Node {
public:
    static constexpr float kDefaultPadding = 10;

    // Set with the scene.
    Node* left = nullptr;
    Node* right = nullptr;
    Node* top = nullptr;
    Node* bottom = nullptr;
    Node* blockClick = nullptr;  // full screen, with its hit test open over the hole
    float padding = kDefaultPadding;
    // The screen whose controls this mask frames; null frames any.
    Engine::GameObject* scope = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void OnShowTutorialMask(Engine::RectTransform* rect, bool isBlock);
    void OnCloseTutorialMask();
};

}  // namespace Tavorin::Screens
