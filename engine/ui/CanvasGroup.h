#pragma once
// Fades and gates a subtree of the interface: alpha multiplies the drawing of everything below,
// interactable and blocksRaycasts switch input off for it. Groups multiply up the hierarchy until
// one that ignores its parent groups.
#include "engine/core/Component.h"

namespace Engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Combined over the enabled groups on the object and above it.
    static float EffectiveAlpha(const GameObject* object);
    static bool Interactable(const GameObject* object);
    static bool BlocksRaycasts(const GameObject* object);
};

}  // namespace Engine
