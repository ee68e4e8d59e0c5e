/*
 * Swings a bottle between its rest pose and its pouring pose in answer to laboratory events. Awake
 * records the rest pose and subscribes; selection runs Effuse, and MoveToOrigin undoes it. Both
 * use the same two tween names, so either can cut the other short. canSelect gates the start of a
 * pour but not the way back.
 */
#include "src/lab/Bottle.h"

#include "src/core/Events.h"
#include "src/lab/BottleManager.h"

namespace Tavorin::Entities {

namespace {
constexpr const char* kMove = "bottle.move";
constexpr const char* kRotate = "bottle.rotate";
constexpr const char* kReselect = "bottle.reselect";
}  // namespace

Bottle::Bottle(const Settings& settings)
    : type(settings.type),
      desPos(settings.desPos),
      desRot(settings.desRot),
      solidColor(settings.solidColor.WithAlpha(kLiquidAlpha)),
      solid(settings.solid),
      fakeSolid(settings.fakeSolid) {}

void Bottle::Awake() {
    originPos = GetPosition();
    originRot = GetRotation();
    Events::BottleSelected.Add(this, &Bottle::OnSelected);
    Events::BottleDeSelected.Add(this, &Bottle::OnDeselected);
    Events::FullLiquid.Add(this, &Bottle::OnFullLiquid);
    Events::CreateFailed.Add(this, &Bottle::OnCreatedFailed);
    Events::ButtonActive.Add(this, &Bottle::OnButtonActive);
}

void Bottle::OnDisable() {
    Node::OnDisable();
    SetPosition(originPos);
    SetRotation(originRot, false);
    // Hiding may cut off the return whose last step swaps the liquids, so the swap is done here.
    if (solid) solid->Deactivate();
    if (fakeSolid) fakeSolid->Activate();
}

void Bottle::OnDestroy() {
    Events::BottleSelected.Remove(this, &Bottle::OnSelected);
    Events::BottleDeSelected.Remove(this, &Bottle::OnDeselected);
    Events::FullLiquid.Remove(this, &Bottle::OnFullLiquid);
    Events::CreateFailed.Remove(this, &Bottle::OnCreatedFailed);
    Events::ButtonActive.Remove(this, &Bottle::OnButtonActive);
}

void Bottle::OnSelected(BottleType selected) {
    if (!canSelect || selected != type) return;
    if (solid) solid->Activate();
    if (fakeSolid) fakeSolid->Deactivate();
    // The stream starts from the callback, when the tilt has ended.
    Effuse([this] {
        if (bottleManager) bottleManager->PlayParticle(solidColor);
    });
}

void Bottle::Effuse(std::function<void()> onEffuse) {
    Activate();
    // A return still under way must stop first, or its last step would put the resting liquid back
    // during the pour.
    StopTween(kMove, false);
    StopTween(kRotate, false);
    // Move and tilt run side by side for the same kMoveTime, so the end of the tilt also marks the
    // arrival.
    Sequence({Move(kMoveTime, desPos).SetEase(Engine::Ease::Linear), Name(kMove)});
    Sequence({Rotate(kMoveTime, desRot, true), Complete([onEffuse = std::move(onEffuse)] {
                  if (onEffuse) onEffuse();
                  Events::OnPlaySound(SoundType::Liquid);
              }),
              Name(kRotate)});
}

void Bottle::OnDeselected(BottleType deselected) {
    // canSelect is not checked: a bottle locked in mid-pour must still be able to go back.
    if (deselected != type) return;
    if (bottleManager) bottleManager->StopParticle();
    MoveToOrigin();
}

void Bottle::MoveToOrigin() {
    Events::OnStopSound(SoundType::Liquid);
    StopTween(kMove, false);
    StopTween(kRotate, false);
    // The pouring liquid stays visible until the bottle is home; only then does the resting one
    // replace it.
    Sequence({Move(kMoveTime, originPos).SetEase(Engine::Ease::Linear), Complete([this] {
                  if (solid) solid->Deactivate();
                  if (fakeSolid) fakeSolid->Activate();
              }),
              Name(kMove)});
    Sequence({Rotate(kMoveTime, originRot, true), Name(kRotate)});
}

void Bottle::OnFullLiquid() {
    if (bottleManager) bottleManager->StopParticle();
    MoveToOrigin();
    canSelect = false;
}

void Bottle::OnCreatedFailed() {
    Sequence({Delay(kReselectDelay), Complete([this] { canSelect = true; }), Name(kReselect)});
}

void Bottle::OnButtonActive(ButtonType buttonType) {
    if (bottleManager) bottleManager->StopParticle();
    MoveToOrigin();
    // This locks the other bottles and also frees the matching one if it was locked.
    canSelect = BottleOf(buttonType) == type;
}

void Bottle::Reset() {
    canSelect = true;
}

}  // namespace Tavorin::Entities
