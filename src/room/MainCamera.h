#pragma once
// The one scene camera and the only thing that places it: a free perspective camera with drag and
// pinch zoom in the garden, which flies to a selected animal and lets the finger turn it, and a
// fixed orthographic camera in the laboratory and the merge stage.
#include "engine/core/Math.h"
#include "engine/input/Signal.h"
#include "engine/core/Object.h"
#include "src/core/Node.h"

namespace Engine {
class Camera;
class DragCamera;
class AxisConstraint;
class PinchZoomFov;
class MultiFingerUpdate;
}  // namespace Engine

namespace Tavorin::Entities {

class Animal;
class DecorItem;

class MainCamera : public Entity {
public:
    static constexpr float kDefaultPinch = 66;
    static constexpr float kMinPinch = 45;
    static constexpr float kMaxPinch = 135;
    static constexpr float kFlyTime = 0.5f;
    // How far in front of a selected animal the camera stops.
    static constexpr float kSelectedDistance = 6.5f;
    // The merge stage's view, as its screen lays the stage out.
    static constexpr float kMergeSize = 6.5f;
    static constexpr float kCreatorSize = 7.2f;
    static constexpr const char* kMoveToDefault = "move_to_default";
    static constexpr const char* kAnimalSelectedTween = "animal_selected_tween";

    // Set with the scene.
    Vector3 createCellPos{0, 0, -10};
    Vector3 createCellRot{};
    Vector3 mergePosition{0, 0, -10};
    Vector3 mergeRotation{};
    Vector3 housePosition{0, 7.5f, -3.4f};
    Vector3 houseRotation{48, 0, 0};
    Engine::DragCamera* dragCamera = nullptr;
    Engine::AxisConstraint* constrainX = nullptr;
    Engine::AxisConstraint* constrainY = nullptr;
    Engine::AxisConstraint* constrainZ = nullptr;
    Engine::PinchZoomFov* pinch = nullptr;
    Engine::MultiFingerUpdate* animalMultiUpdate = nullptr;

    Engine::Ref<Animal> selectedAnimal;
    bool isAnimalSelected = false;
    Vector3 selectedPosition;
    float previousPinch = kDefaultPinch;

    void Initialize();
    void OnCreatorPart();
    void OnMergePart();
    void SetDrag(bool on);
    void EnablePinch();
    void LimitPinch();
    void DisablePinch();

    Engine::Camera* camera() const;

    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnCreatorState();
    void OnMergeState();
    void OnRoomState();
    void OnMiniGameState();
    void OnAnimalSelected(Animal* animal);
    void OnCloseOutfitPopup();
    void OnGoToAnimal(Animal* animal);
    void OnDecorItem(DecorItem* item);
    // Jumps to a fixed pose of the orthographic states.
    void FixedPose(Vector3 position, Vector3 rotation, float size);

    bool subscribed_ = false;
    Engine::SignalToken turnToken_ = 0;
};

}  // namespace Tavorin::Entities
