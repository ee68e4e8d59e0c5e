#include "src/studio/Extensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace OmbrelStudio::Common {

void TransformExt::ClearChildren(Engine::Transform& t) {
    Engine::GameObject* object = t.gameObject();
    const auto children = object->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) object->scene()->Destroy(*it);
}

Engine::Vector2 UIExts::GetSnapToPositionToBringChildIntoView(const Engine::RectTransform& viewport,
                                                              const Engine::RectTransform& child) {
    // Positions are derived from the current layout each time they are read, so no forced update
    // is needed before reading them.
    const Engine::Vector3 v = viewport.localPosition();
    const Engine::Vector3 c = child.localPosition();
    return {-(v.x + c.x), -(v.y + c.y)};
}

std::exception_ptr ExceptionExts::RootCause(std::exception_ptr e) {
    for (;;) {
        try {
            std::rethrow_exception(e);
        } catch (const std::nested_exception& nested) {
            if (!nested.nested_ptr()) return e;
            e = nested.nested_ptr();
        } catch (...) {
            return e;
        }
    }
}

}  // namespace OmbrelStudio::Common
