/*
 * Caches the remote tutorials switch on the first query and answers true only for the value 1; the
 * registered test reset makes the next query read it again.
 */
#include "src/lab/LabTutorial.h"

#include "engine/core/TestReset.h"
#include "src/ads/LiveOpsConfig.h"

namespace Tavorin::Data {

bool LabTutorial::IsTutorialEnabled() {
    if (tutorialsSwitch == kUnread) tutorialsSwitch = LiveOpsConfig::tutorialsSwitch;
    return tutorialsSwitch == 1;
}

void LabTutorial::ResetForTests() {
    tutorialsSwitch = kUnread;
}

namespace {
const Engine::TestReset testReset{"Tavorin::Data::LabTutorial", &LabTutorial::ResetForTests};
}  // namespace

}  // namespace Tavorin::Data
