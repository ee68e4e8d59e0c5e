#pragma once
// Extension helpers for transforms, scroll views, errors and the editor.
#include <exception>

#include "engine/core/Math.h"

namespace Engine {
class Transform;
class RectTransform;
}  // namespace Engine

namespace OmbrelStudio::Common {

struct TransformExt {
    // Destroys every child, last first, at the end of the frame.
    static void ClearChildren(Engine::Transform& t);
};

struct UIExts {
    // The content position that brings `child` (inside the scroll content) into the viewport.
    static Engine::Vector2 GetSnapToPositionToBringChildIntoView(const Engine::RectTransform& viewport,
                                                                 const Engine::RectTransform& child);
};

struct ExceptionExts {
    // The innermost nested error of `e` (e itself when it nests none).
    static std::exception_ptr RootCause(std::exception_ptr e);
};

struct EditorUtilities {
    // The game never runs inside an editor, so every object is in the main stage.
    static constexpr bool IsInMainStage(const void* /*obj*/) { return true; }
};

}  // namespace OmbrelStudio::Common
