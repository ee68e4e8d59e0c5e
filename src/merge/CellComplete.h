#pragma once
// A direct way from the laboratory into the merge stage without a state change, for scene
// bindings; no flow of the game shows it.
#include "src/core/Screen.h"

namespace Tavorin::Managers {
class MergeManager;
}

namespace Tavorin::Screens {

class MergeScreen;

class CellComplete : public Screen {
public:
    // Set with the scene.
    Managers::MergeManager* mergeManager = nullptr;
    MergeScreen* mergeScreen = nullptr;
    Node* creatorPart = nullptr;

    // Leaves the laboratory for a new round of the merge stage.
    void OnNextButtonClick();
};

}  // namespace Tavorin::Screens
