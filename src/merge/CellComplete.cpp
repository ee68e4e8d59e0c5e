/*
 * Hides the laboratory's part, shows the merge stage and its screen, moves the camera over, and
 * hides itself last; targets that are not set are skipped.
 */
#include "src/merge/CellComplete.h"

#include "src/core/ApplicationManager.h"
#include "src/merge/MergeManager.h"
#include "src/merge/MergeScreen.h"
#include "src/room/MainCamera.h"

namespace Tavorin::Screens {

void CellComplete::OnNextButtonClick() {
    if (creatorPart) creatorPart->Deactivate();
    if (mergeManager) mergeManager->Activate();
    if (mergeScreen) mergeScreen->Activate();
    if (auto* app = Managers::ApplicationManager::instance; app && app->mainCamera) app->mainCamera->OnMergePart();
    Deactivate();
}

}  // namespace Tavorin::Screens
