/*
 * Runs after the frame's updates and switches the cover only when its state differs from the
 * button's.
 */
#include "src/core/DisabledCover.h"

#include "engine/core/GameObject.h"
#include "src/core/Button.h"

namespace Tavorin::Screens::Elements {

void DisabledCover::LateUpdate() {
    if (!button || !cover) return;
    const bool off = !button->IsInteractable();
    if (cover->activeSelf() != off) cover->SetActive(off);
}

}  // namespace Tavorin::Screens::Elements
