#include "src/merge/CellComplete.h"

#include "src/merge/MergeManager.h"
#include "src/merge/MergeScreen.h"

namespace Tavorin::Screens {

void CellComplete::OnNextButtonClick() {
    if (creatorPart) creatorPart->Deactivate();
    if (mergeManager) mergeManager->Activate();
    if (mergeScreen) mergeScreen->Activate();
    Deactivate();
}

}  // namespace Tavorin::Screens
