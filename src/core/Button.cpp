/*
 * Turns engine pointer events into button reactions. Each pointer entry checks the button's state,
 * calls the parameterless reaction that derived buttons may override, and, for down, up and click,
 * then tells the hub. The active flag carries the hold from press to release and drives the
 * per-frame move signal in Update. A hold ends either by a release or through EndHold, which
 * restores the resting look without running the pointerUp listeners.
 */
#include "src/core/Button.h"

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/core/Events.h"

namespace Tavorin {

// Enter and exit count only during a hold, so a pointer passing over an unpressed button changes
// nothing.
void Button::OnPointerEnter(Engine::PointerEventData&) {
    if (active && interactable) OnPointerEnter();
}

void Button::OnPointerExit(Engine::PointerEventData&) {
    if (active && interactable) OnPointerExit();
}

void Button::OnPointerDown(Engine::PointerEventData&) {
    // Set before the interactable check: if a disabled button is enabled while the pointer is
    // still down, Update starts its move reactions at once.
    active = true;
    if (!interactable) return;
    OnPointerDown();
    if (!disableStaticHandlers) Events::OnButtonDown();
}

void Button::OnPointerUp(Engine::PointerEventData&) {
    // Cleared before the listeners run, so one that disables or hides the button finds no hold
    // left to end and OnHoldCancelled stays silent after a normal release.
    active = false;
    if (!interactable) return;
    OnPointerUp();
    if (!disableStaticHandlers) Events::OnButtonUp();
}

void Button::OnPointerClick(Engine::PointerEventData&) {
    if (!interactable) return;
    OnPointerClick();
    if (!disableStaticHandlers) Events::OnButtonClicked();
}

void Button::OnSelect(Engine::PointerEventData&) {
    if (interactable) OnSelect();
}

void Button::OnPointerEnter() {
    OnPointerEnterSprites();
    OnPointerEnterScale();
}

// Leaving restores the look but not the active flag, so move reactions go on until the release.
// Coming back in does not shift the children again.
void Button::OnPointerExit() {
    OnPointerExitSprites();
    OnPointerExitScale();
    MoveContentBack();
}

void Button::OnPointerDown() {
    pointerDown.Invoke();
    // A listener that disabled or hid the button has ended the hold: no pressed look over it.
    if (!active || !interactable) return;
    OnPointerDownSprites();
    OnPointerDownScale();
    if (isDependentContent) {
        MoveContent(contentOffset);
        isContentMoved = true;
    }
}

void Button::OnPointerUp() {
    pointerUp.Invoke();
    OnPointerUpSprites();
    OnPointerUpScale();
    MoveContentBack();
}

void Button::OnPointerClick() {
    pointerClick.Invoke();
    OnPointerClickSprites();
    OnPointerClickScale();
}

void Button::OnPointerMove() {
    pointerMove.Invoke();
}

void Button::OnSelect() {}

void Button::OnPointerEnterSprites() {
    ShowSprite(buttonSprites.onPointerEnter);
}
void Button::OnPointerExitSprites() {
    ShowSprite(buttonSprites.onPointerExit);
}
void Button::OnPointerDownSprites() {
    ShowSprite(buttonSprites.onPointerDown);
}
void Button::OnPointerUpSprites() {
    ShowSprite(buttonSprites.onPointerUp);
}
void Button::OnPointerClickSprites() {
    ShowSprite(buttonSprites.onPointerClick);
}
void Button::OnSelectSprites() {
    ShowSprite(buttonSprites.onSelect);
}

void Button::OnPointerEnterScale() {
    PlayScale(buttonScale.onPointerEnter);
}
void Button::OnPointerExitScale() {
    PlayScale(buttonScale.onPointerExit);
}
void Button::OnPointerDownScale() {
    PlayScale(buttonScale.onPointerDown);
}
void Button::OnPointerUpScale() {
    PlayScale(buttonScale.onPointerUp);
}
void Button::OnPointerClickScale() {
    PlayScale(buttonScale.onPointerClick);
}
void Button::OnSelectScale() {
    PlayScale(buttonScale.onSelect);
}

void Button::OnInteractionsEnable() {
    ShowSprite(buttonSprites.onEnabled);
    if (auto* image = GetComponent<Engine::Image>()) image->raycastTarget = true;
}

void Button::OnInteractionsDisable() {
    // Through the node, not SetSprite: the disabled look must not become the one enabling restores.
    if (buttonSprites.onDisabled) Node::SetSprite(buttonSprites.onDisabled);
    if (auto* image = GetComponent<Engine::Image>()) image->raycastTarget = false;
}

void Button::EnableInteractions() {
    SetInteractions(true);
}
void Button::DisableInteractions() {
    SetInteractions(false);
}

void Button::SetInteractions(bool value) {
    interactable = value;
    // Must precede the disabled look: EndHold shows the resting sprite, which would otherwise
    // cover onDisabled.
    if (!interactable && active) EndHold();
    if (interactable)
        OnInteractionsEnable();
    else
        OnInteractionsDisable();
}

bool Button::IsInteractable() {
    return interactable;
}

void Button::SetSprite(const Engine::Sprite* sprite) {
    buttonSprites.onEnabled = sprite;
    Node::SetSprite(sprite);
}

void Button::OnMove() {
    if (interactable) OnPointerMove();
}

void Button::Update() {
    if (active && interactable) OnPointerMove();
}

void Button::OnDisable() {
    Node::OnDisable();
    // A hidden button hears no release: the press ends here.
    if (active) EndHold();
}

void Button::OnApplicationPause(bool paused) {
    if (paused && active) EndHold();
}

void Button::OnHoldCancelled() {}

// The flag goes first, so an OnHoldCancelled override that disables the button does not enter here
// again. The release sprite is preferred, with the enabled one as fallback. The scale is set at
// once instead of animated, since a hidden or paused button may not get the frames a tween needs;
// a release scale of 0 means none is configured and leaves the current scale.
void Button::EndHold() {
    active = false;
    ShowSprite(buttonSprites.onPointerUp ? buttonSprites.onPointerUp : buttonSprites.onEnabled);
    StopTween(kAnimationName, false);
    if (buttonScale.onPointerUp.scale != 0) SetScale(static_cast<float>(buttonScale.onPointerUp.scale));
    MoveContentBack();
    OnHoldCancelled();
}

// Through the node: press feedback is never taken for the look that enabling restores.
void Button::ShowSprite(const Engine::Sprite* sprite) {
    if (sprite) Node::SetSprite(sprite);
}

void Button::PlayScale(const ButtonScaleParameter& parameter) {
    if (parameter.scale == 0) return;
    // All scale feedback shares one tween name, so a quick press and release cannot leave two
    // animations pulling at the scale.
    StopTween(kAnimationName, false);
    Sequence({Scale(static_cast<float>(parameter.time), static_cast<float>(parameter.scale)),
              Name(kAnimationName)});
}

void Button::MoveContent(Vector3 offset) {
    for (Engine::GameObject* child : gameObject()->children())
        child->transform()->SetLocalPosition(child->transform()->localPosition() + offset);
}

// The flag makes the return happen once per press. With an offset of -8 in y, a child at 20 goes
// to 12 on press and back to 20 on exit; the release that follows finds the flag cleared and
// leaves it there.
void Button::MoveContentBack() {
    if (!isDependentContent || !isContentMoved) return;
    MoveContent(-contentOffset);
    isContentMoved = false;
}

}  // namespace Tavorin
