/*
 * Places the scene camera in answer to game events. The creator and merge states cut to a fixed
 * orthographic pose, while in the room the camera flies by named tweens that can be stopped by
 * name. Selecting an animal saves position and zoom, flies in and then hands finger movement to
 * the animal; closing the outfit popup flies back and restores the zoom. isAnimalSelected covers
 * that whole stretch and keeps LateUpdate from overwriting the flight's depth.
 */
#include "src/room/MainCamera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchComponents.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/merge/MergeScreen.h"
#include "src/room/Animal.h"
#include "src/room/DecorItem.h"

namespace Tavorin::Entities {

using Managers::StatesManager;

// The two constants must stay equal; changing only one stops the build here.
static_assert(MainCamera::kMergeSize == Screens::MergeScreen::kCameraSize);

namespace {
constexpr float kDecorPanTime = 0.2f;
constexpr float kPullBackFrom = 80;  // field of view above which the zoom may pull the camera back
constexpr float kNearZ = -3.4f;
constexpr float kPullBack = -10.6f;
}  // namespace

Engine::Camera* MainCamera::camera() const {
    return GetComponent<Engine::Camera>();
}

void MainCamera::Initialize() {
    previousPinch = kDefaultPinch;
    Events::CreatorState.Add(this, &MainCamera::OnCreatorState);
    Events::MergeState.Add(this, &MainCamera::OnMergeState);
    Events::RoomState.Add(this, &MainCamera::OnRoomState);
    Events::MiniGameState.Add(this, &MainCamera::OnMiniGameState);
    Events::AnimalSelected.Add(this, &MainCamera::OnAnimalSelected);
    Events::CloseOutfitPopup.Add(this, &MainCamera::OnCloseOutfitPopup);
    Events::GoToAnimal.Add(this, &MainCamera::OnGoToAnimal);
    Events::DecorItem.Add(this, &MainCamera::OnDecorItem);
    subscribed_ = true;
    // The room's angle: the camera keeps its height above the ground and its depth in the garden.
    if (constrainZ) constrainZ->SetEnabled(true);
    if (constrainY) constrainY->min = 0.3f;
}

void MainCamera::OnDestroy() {
    // The finger handler added in OnAnimalSelected captures this, so it must not outlive the
    // camera.
    if (animalMultiUpdate) animalMultiUpdate->onFingerDelta.Remove(turnToken_);
    if (!subscribed_) return;
    Events::CreatorState.Remove(this, &MainCamera::OnCreatorState);
    Events::MergeState.Remove(this, &MainCamera::OnMergeState);
    Events::RoomState.Remove(this, &MainCamera::OnRoomState);
    Events::MiniGameState.Remove(this, &MainCamera::OnMiniGameState);
    Events::AnimalSelected.Remove(this, &MainCamera::OnAnimalSelected);
    Events::CloseOutfitPopup.Remove(this, &MainCamera::OnCloseOutfitPopup);
    Events::GoToAnimal.Remove(this, &MainCamera::OnGoToAnimal);
    Events::DecorItem.Remove(this, &MainCamera::OnDecorItem);
}

// The X and Y limits go on and off with the drag, so they do not act on a flight or a fixed pose.
// constrainZ is not touched here and stays as Initialize set it.
void MainCamera::SetDrag(bool on) {
    if (dragCamera) dragCamera->SetEnabled(on);
    if (constrainX) constrainX->SetEnabled(on);
    if (constrainY) constrainY->SetEnabled(on);
}

void MainCamera::EnablePinch() {
    if (!pinch) return;
    pinch->SetEnabled(true);
    pinch->clampMin = kMinPinch;
    pinch->clampMax = kMaxPinch;
    // previousPinch is 66 until an animal is first selected, and from then on the zoom LimitPinch
    // saved.
    pinch->SetZoom(previousPinch);
}

void MainCamera::LimitPinch() {
    if (pinch) {
        // Read before the flight changes the zoom. With a zoom of 90, the view eases to 66 for the
        // animal and EnablePinch later returns it to 90.
        previousPinch = pinch->Zoom();
        pinch->SetEnabled(false);
    }
    Sequence({Field(kFlyTime, kDefaultPinch)});
}

void MainCamera::DisablePinch() {
    if (pinch) pinch->SetEnabled(false);
    if (Engine::Camera* c = camera()) c->orthographicSize = kMergeSize;
}

void MainCamera::FixedPose(Vector3 position, Vector3 rotation, float size) {
    DisablePinch();
    // Both flights move this same transform; one still running would carry the camera off the pose
    // set below.
    StopTween(kMoveToDefault, false);
    StopTween(kAnimalSelectedTween, false);
    SetDrag(false);
    if (Engine::Camera* c = camera()) {
        c->orthographic = true;
        // Written after DisablePinch, which sets kMergeSize: the creator pose therefore ends at
        // 7.2 and not at 6.5.
        c->orthographicSize = size;
    }
    transform()->SetPosition(position);
    transform()->SetEulerAngles(rotation);
}

void MainCamera::OnCreatorPart() {
    FixedPose(createCellPos, createCellRot, kCreatorSize);
}

void MainCamera::OnMergePart() {
    FixedPose(mergePosition, mergeRotation, kMergeSize);
}

void MainCamera::OnCreatorState() {
    OnCreatorPart();
}

void MainCamera::OnMergeState() {
    OnMergePart();
}

// The board places the camera for its own view; the garden's gestures stop meanwhile, so a move
// on the board never drags the camera away from it.
void MainCamera::OnMiniGameState() {
    StopTween(kMoveToDefault, false);
    StopTween(kAnimalSelectedTween, false);
    SetDrag(false);
    if (pinch) pinch->SetEnabled(false);
}

void MainCamera::OnRoomState() {
    // A flight cut by leaving the room never finished: the camera is free again.
    isAnimalSelected = false;
    // Only zoom and projection are restored here; the garden position, angle and drag are set by
    // OnGoToAnimal.
    EnablePinch();
    if (Engine::Camera* c = camera()) c->orthographic = false;
}

void MainCamera::OnAnimalSelected(Animal* animal) {
    if (!animal) return;
    isAnimalSelected = true;
    selectedPosition = transform()->position();
    LimitPinch();
    selectedAnimal = animal;
    SetDrag(false);
    StopTween(kMoveToDefault, false);
    StopTween(kAnimalSelectedTween, false);
    // Backs away from the animal along the view direction, so the camera keeps its angle and ends
    // with the animal at the centre of the view. Looking along (0, 0, 1) at an animal with z 10,
    // it stops at z 3.5.
    const Vector3 target = animal->transform()->position() - transform()->forward() * kSelectedDistance;
    Sequence({Move(kFlyTime, target), Name(kAnimalSelectedTween), Complete([this] {
                  if (!animalMultiUpdate) return;
                  // Selecting another animal before the popup closes would otherwise leave two
                  // handlers, and each finger move would turn the animal twice.
                  animalMultiUpdate->onFingerDelta.Remove(turnToken_);
                  // Added only when the flight ends, so the finger cannot turn the animal on the
                  // way in. The animal is looked up again at each move because it may be gone by
                  // then, and only the horizontal part of the move is passed on.
                  turnToken_ = animalMultiUpdate->onFingerDelta.Add([this](Vector2 delta) {
                      if (Animal* a = selectedAnimal.Get())
                          if (auto* rotate = a->manualRotate()) rotate->Rotate({delta.x, 0});
                  });
              })});
}

void MainCamera::OnCloseOutfitPopup() {
    StopTween(kAnimalSelectedTween, false);
    const Animal* animal = selectedAnimal.Get();
    // The camera backs out in front of the animal, not to the x it came from; the saved x serves
    // only when the animal no longer exists.
    const float x = animal ? animal->transform()->position().x : selectedPosition.x;
    Sequence({Move(kFlyTime, Vector3{x, housePosition.y, selectedPosition.z}), Name(kMoveToDefault),
              Complete([this] {
                  // Drag and the pull-back in LateUpdate wait for the arrival, as either could
                  // move the camera against the tween.
                  SetDrag(true);
                  isAnimalSelected = false;
              })});
    if (animalMultiUpdate) animalMultiUpdate->onFingerDelta.RemoveAll();
    turnToken_ = 0;
    EnablePinch();
}

void MainCamera::OnGoToAnimal(Animal* animal) {
    // Without an animal the camera goes to the middle of its home pose, housePosition.x.
    const float x = animal ? animal->transform()->position().x : housePosition.x;
    transform()->SetPosition({x, housePosition.y, housePosition.z});
    transform()->SetEulerAngles(houseRotation);
    SetDrag(true);
}

void MainCamera::OnDecorItem(DecorItem* item) {
    if (!item) return;
    // Height and depth are kept, so the pan is purely sideways.
    const Vector3 here = transform()->position();
    Sequence({Move(kDecorPanTime, Vector3{item->transform()->position().x, here.y, here.z})});
}

void MainCamera::LateUpdate() {
    Engine::Camera* c = camera();
    if (!c || StatesManager::currentState != State::Room || isAnimalSelected) return;
    if (c->fieldOfView <= kPullBackFrom) return;
    // Fields of view above 80 and below 100 give a negative x and hold the camera at kNearZ.
    // Beyond that it moves back in proportion: 117.5 gives 0.5 and a z of -8.7, 135 gives 1 and a
    // z of -14, and the min keeps wider views at that depth.
    const float x = (c->fieldOfView - 100) / 35;
    const Vector3 p = transform()->position();
    transform()->SetPosition({p.x, p.y, x < 0 ? kNearZ : std::min(x, 1.0f) * kPullBack + kNearZ});
}

}  // namespace Tavorin::Entities
