#pragma once
// The game's touch button, a node on an interface image. The engine's event system delivers the
// pointer entries; the button answers with sprite and scale feedback ("button.animation"), moves
// its children while pressed when asked to, runs its listeners and announces presses on the hub
// (where the click sound and haptics are played).
//
// Derived buttons override the parameterless reactions (OnPointerDown(), ...), usually calling
// the base first; the entries taking PointerEventData belong to the event system.
#include "engine/input/PointerEvents.h"
#include "engine/input/Signal.h"
#include "src/core/Node.h"

namespace Tavorin {

// Each may be empty: that feedback is then skipped.
struct ButtonSprites {
    const Engine::Sprite* onPointerEnter = nullptr;
    const Engine::Sprite* onPointerExit = nullptr;
    const Engine::Sprite* onPointerDown = nullptr;
    const Engine::Sprite* onPointerUp = nullptr;
    const Engine::Sprite* onPointerClick = nullptr;
    const Engine::Sprite* onSelect = nullptr;
    const Engine::Sprite* onDisabled = nullptr;
    const Engine::Sprite* onEnabled = nullptr;
};

struct ButtonScaleParameter {
    double scale = 0;  // uniform target; 0 = no scale animation for that event
    double time = 0;   // seconds
};

struct ButtonScale {
    ButtonScaleParameter onPointerEnter;
    ButtonScaleParameter onPointerExit;
    ButtonScaleParameter onPointerDown;
    ButtonScaleParameter onPointerUp;
    ButtonScaleParameter onPointerClick;
    ButtonScaleParameter onSelect;
};

class Button : public Node,
               public Engine::IPointerClickHandler,
               public Engine::IPointerDownHandler,
               public Engine::IPointerUpHandler,
               public Engine::IPointerEnterHandler,
               public Engine::IPointerExitHandler,
               public Engine::ISelectHandler {
public:
    static constexpr const char* kAnimationName = "button.animation";

    // Set with the scene.
    bool disableStaticHandlers = false;  // true: no ButtonDown / ButtonUp / ButtonClicked on the hub
    bool interactable = true;
    // Held down: set on pointer down and cleared on pointer up, interactable or not.
    bool active = false;
    ButtonSprites buttonSprites;
    ButtonScale buttonScale;
    Engine::Signal<> pointerClick;
    Engine::Signal<> pointerUp;
    Engine::Signal<> pointerDown;
    // Runs every frame while the button is held.
    Engine::Signal<> pointerMove;
    bool isDependentContent = false;  // move the children by contentOffset while pressed
    Vector3 contentOffset;
    bool isContentMoved = false;

    // Pointer entries.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::PointerEventData& eventData) override;

    // Reactions.
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerClick();
    virtual void OnPointerMove();
    virtual void OnSelect();

    virtual void OnPointerEnterSprites();
    virtual void OnPointerExitSprites();
    virtual void OnPointerDownSprites();
    virtual void OnPointerUpSprites();
    virtual void OnPointerClickSprites();
    virtual void OnSelectSprites();

    virtual void OnPointerEnterScale();
    virtual void OnPointerExitScale();
    virtual void OnPointerDownScale();
    virtual void OnPointerUpScale();
    virtual void OnPointerClickScale();
    virtual void OnSelectScale();

    // The one switch screens use to enable and disable their controls. A disabled button's image
    // takes no hits, so touches reach what lies behind it. Each call reapplies the look, even
    // when the value does not change.
    virtual void OnInteractionsEnable();
    virtual void OnInteractionsDisable();
    virtual void EnableInteractions();
    virtual void DisableInteractions();
    virtual void SetInteractions(bool interactable);
    virtual bool IsInteractable();

    // Also remembered as the sprite that enabling restores.
    using Node::SetSprite;
    void SetSprite(const Engine::Sprite* sprite) override;
    void OnMove();

    void Update() override;
    void OnDisable() override;
    // Going to the background ends a hold, so the button never comes back showing (or acting on)
    // a press whose release the app did not see.
    void OnApplicationPause(bool paused) override;

protected:
    // A hold ended without a release: the button was disabled, hidden or paused while held. The
    // resting look is back; derived buttons tell their owner here.
    virtual void OnHoldCancelled();

private:
    void EndHold();
    void ShowSprite(const Engine::Sprite* sprite);
    void PlayScale(const ButtonScaleParameter& parameter);
    void MoveContent(Vector3 offset);
    void MoveContentBack();
};

}  // namespace Tavorin
