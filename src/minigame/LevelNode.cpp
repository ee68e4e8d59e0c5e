/*
 * Switches a marker between two objects; the Complete object's own active flag is the only record
 * of its state, and unset objects are skipped.
 */
#include "src/minigame/LevelNode.h"

#include "engine/core/GameObject.h"

namespace MiniGame::Scripts {

void LevelNode::Start() {
    if (Incomplete) Incomplete->SetActive(true);
    if (Complete) Complete->SetActive(false);
}

void LevelNode::Completed() {
    if (Complete) Complete->SetActive(true);
    if (Incomplete) Incomplete->SetActive(false);
}

bool LevelNode::IsCompleted() const {
    return Complete && Complete->activeSelf();
}

}  // namespace MiniGame::Scripts
