/*
 * Looks up two formulas by name and answers whether the tutorial is on from a cached copy of the
 * remote switch; the test reset clears all three values.
 */
#include "src/tutorial/TutorialsManager.h"

#include "engine/core/TestReset.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/lab/LevelManager.h"

namespace Tavorin::Managers {

void TutorialsManager::Initialize() {
    firstFormula = LevelManager::FindFormula("baby chicken");
    secondFormula = LevelManager::FindFormula("Manx kitty");
}

bool TutorialsManager::IsTutorialEnabled() {
    if (tutorialsSwitch == kUnread) tutorialsSwitch = LiveOpsConfig::tutorialsSwitch;
    // Just the value 1 turns the tutorial on; other numbers count as off.
    return tutorialsSwitch == 1;
}

void TutorialsManager::ResetForTests() {
    firstFormula = nullptr;
    secondFormula = nullptr;
    // Makes the next IsTutorialEnabled read the configuration again.
    tutorialsSwitch = kUnread;
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::TutorialsManager", &TutorialsManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
