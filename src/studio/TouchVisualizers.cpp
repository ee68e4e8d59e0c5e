#include "src/studio/TouchVisualizers.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/input/Gestures.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/studio/StringFormat.h"

namespace OmbrelStudio::Common {
namespace {

Engine::GameObject* FindWithTag(const Engine::GameObject* object, const std::string& tag) {
    for (Engine::GameObject* child : object->children()) {
        if (child->tag == tag) return child;
        if (Engine::GameObject* found = FindWithTag(child, tag)) return found;
    }
    return nullptr;
}

Engine::GameObject* FindWithTag(const Engine::Scene& scene, const std::string& tag) {
    for (Engine::GameObject* root : scene.roots()) {
        if (root->tag == tag) return root;
        if (Engine::GameObject* found = FindWithTag(root, tag)) return found;
    }
    return nullptr;
}

void MakeMarkers(OmbrelBehaviour& owner, const Engine::Prefab& prefab, Engine::GameObject* parent, int count,
                 std::vector<Engine::Ref<Engine::GameObject>>& out) {
    if (!prefab || !parent) return owner.LogWarn("no marker template or parent: no touch markers.");
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* marker = owner.scene()->Instantiate(prefab, parent);
        if (!marker) continue;
        marker->name = Format("TouchVisualizer{0}", i);
        marker->SetAsLastSibling();
        marker->SetActive(false);
        out.emplace_back(marker);
    }
}

// Places marker i at place(finger i) for the fingers down, and hides the rest.
template <class Place>
void FollowFingers(std::vector<Engine::Ref<Engine::GameObject>>& markers, int maxTouchCount, Place&& place) {
    const Engine::FingerList fingers = Engine::Gestures::GetFingers();
    const size_t shown = std::min(fingers.size(), static_cast<size_t>(std::max(maxTouchCount, 0)));
    for (size_t i = 0; i < markers.size(); ++i) {
        Engine::GameObject* marker = markers[i].Get();
        if (!marker) continue;
        if (i < shown) {
            place(marker, fingers[i]->screenPosition);
            marker->SetActive(true);
        } else {
            marker->SetActive(false);
        }
    }
}

}  // namespace

void CanvasTouchVisualizer::Start() {
    if (Engine::GameObject* canvasObject = FindWithTag(*scene(), "MainCanvas"))
        mainCanvas = canvasObject->GetComponent<Engine::Canvas>();
    if (Engine::GameObject* cameraObject = FindWithTag(*scene(), "MainCamera"))
        mainCamera = cameraObject->GetComponent<Engine::Camera>();
    MakeMarkers(*this, touchVisual, mainCanvas ? mainCanvas->gameObject() : nullptr, maxTouchCount, touchVisuals);
}

void CanvasTouchVisualizer::Update() {
    if (!mainCanvas) return;
    // Below a screen-space canvas world units are screen pixels.
    FollowFingers(touchVisuals, maxTouchCount, [](Engine::GameObject* marker, Engine::Vector2 screen) {
        marker->transform()->SetPosition({screen.x, screen.y, 0});
    });
}

void InputTouchVisualizer::Start() { MakeMarkers(*this, touchVisual, gameObject(), maxTouchCount, touchVisuals); }

void InputTouchVisualizer::Update() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    FollowFingers(touchVisuals, maxTouchCount, [camera](Engine::GameObject* marker, Engine::Vector2 screen) {
        marker->transform()->SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, -1}));
    });
}

}  // namespace OmbrelStudio::Common
