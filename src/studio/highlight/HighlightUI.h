#pragma once
// Darkens (or tints) the whole screen but one rectangle, to point the player at one element: four
// bands around the hole, an optional frame sprite over the hole, a fade in and out in real time,
// dismissal by a touch on the bands, and a caption beside the hole (HighlightUIText).
//
//   HighlightUI::ShowForUI(button->rectTransform());
//   HighlightUIText::Show("Tap here");
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "src/studio/OmbrelBehaviour.h"
#include "src/studio/highlight/Options.h"
#include "src/studio/highlight/Padding.h"

namespace Engine {
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace OmbrelStudio::UI::Highlight {

class HighlightUI : public Common::OmbrelBehaviour {
public:
    static constexpr const char* kObjectName = "OmbrelStudio_HighlightCanvas";

    // Each uses the one overlay, made on first use; null options mean the defaults.
    static void ShowForUI(Engine::RectTransform* rectangleElement, const Options* options = nullptr);
    static void ShowFor3DObject(Engine::Transform* transform, BoundsMode boundsMode, const Options* options = nullptr);
    // x, y, width, height in screen pixels, origin at the bottom left.
    static void ShowForFixedRect(Engine::Rect rect, const Options* options = nullptr);
    static void Dismiss(bool runDismissCallback);
    static bool IsShowing();
    // The overlay if it exists.
    static HighlightUI* Instance();
    // The band sizes of the current highlight (zero when nothing shows).
    static Highlight::Padding Padding();
    // Finds or makes the overlay.
    static HighlightUI* GetInstance();
    static const Options& defaultOptions();

    Options options;
    Engine::Canvas* canvas = nullptr;

    const Highlight::Padding& padding() const { return _padding; }
    bool Showing() const;

    void SetOptions(const Options& value);
    void SetColor(Engine::Color color);
    Engine::GameObject* GetPanel(const std::string& name);
    void SetupPanel(Engine::GameObject* panel, const std::string& name);
    void DoShowForUI(Engine::RectTransform* rectangleElement, const Options& value);
    void DoShowFor3DObject(Engine::Transform* transform, BoundsMode boundsMode, const Options& value);
    void DoShowForScreenRect(Engine::Rect rect, const Options& value);
    void DoDismiss(bool runDismissCallback);
    void DoDismissImmediate(bool runDismissCallback);
    void FastForwardPendingAnimation();
    void OnPointerDown();

    void OnDisable() override;

private:
    Engine::Routine FadeAnimation(bool fadeIn);
    void StartFade(bool fadeIn, std::function<void()> endAction);
    Engine::CanvasGroup* group() const;

    std::optional<Engine::RoutineId> fadeAnimation;
    std::function<void()> fadeAnimationEndAction;
    Highlight::Padding _padding;
};

}  // namespace OmbrelStudio::UI::Highlight
