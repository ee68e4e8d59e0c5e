/*
 * Turns the finger state, polled once a frame, into down, drag and up calls on one board object.
 * The first frame with a finger picks the target from a small circle around the pointer, and that
 * target keeps receiving the calls until release, even when the pointer moves off it. The three
 * steps run in order within one Update, so a tap that begins and ends in the same frame still gets
 * them all.
 */
#include "src/minigame/DragHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Gestures.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/Interface.h"

namespace MiniGame::Scripts {

namespace {
template <class T>
T* HandlerOf(Engine::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}
}  // namespace

void DragHandler::Update() {
    const auto& fingers = Engine::Gestures::Fingers();
    const Engine::Finger* finger = fingers.empty() ? nullptr : &fingers.front();
    if (finger && !down_) {
        down_ = true;
        pressed_.Reset();
        if (!finger->startedOverGui) {
            const Vector2 point = BoardGenerator::GetMousePos();
            for (Engine::Collider* collider : Engine::Physics::OverlapCircle(point, radius)) {
                // One of the three handlers is enough; a collider with none is passed over, so it
                // does not block an item that overlaps it.
                if (!HandlerOf<Interface::IDown>(collider->gameObject()) &&
                    !HandlerOf<Interface::IDrag>(collider->gameObject()) &&
                    !HandlerOf<Interface::IUp>(collider->gameObject()))
                    continue;
                pressed_ = collider->gameObject();
                break;
            }
            if (auto* down = HandlerOf<Interface::IDown>(pressed_.Get())) down->OnPointerDown();
        }
    }
    // down_ is also set when the press hit nothing or began on the interface, so a finger that
    // later slides onto an item does not pick it up.
    if (!down_) return;
    if (auto* drag = HandlerOf<Interface::IDrag>(pressed_.Get())) drag->OnDrag();
    // A finger that has vanished from the list counts as released.
    if (!finger || finger->up) {
        if (auto* up = HandlerOf<Interface::IUp>(pressed_.Get())) up->OnPointerUp();
        Clear();
    }
}

void DragHandler::OnDisable() {
    Clear();
}

void DragHandler::Clear() {
    pressed_.Reset();
    down_ = false;
}

}  // namespace MiniGame::Scripts
