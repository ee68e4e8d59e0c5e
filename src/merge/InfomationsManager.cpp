/*
 * Keeps the fun fact index in the preferences and turns it into a text. Each read goes to the
 * stored value and refreshes the static copy, while a write sets both without a range check, as
 * the range is tested on reading.
 */
#include "src/merge/InfomationsManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

void InfomationsManager::Initialize() {
    // Parse appends to the list, so a repeated load has to start from an empty one.
    funFactData = {};
    Engine::Assets::Load(kAssetPath, funFactData, Data::FunFactData::Parse);
}

int InfomationsManager::CurrentFunFactIndex() {
    const int stored = Engine::Prefs::GetInt(PrefKeys::CurrentFunFact, 0);
    currentFunFactIndex = stored;
    if (stored < 0 || stored >= kMaxFunFactIndex) {
        Engine::Log::Warning("stored fun fact index ", stored, " is out of range, starting again at 0");
        // Only the copy in memory is corrected; the stored value stays until the next
        // SetCurrentFunFactIndex.
        currentFunFactIndex = 0;
    }
    return currentFunFactIndex;
}

void InfomationsManager::SetCurrentFunFactIndex(int index) {
    currentFunFactIndex = index;
    Engine::Prefs::SetInt(PrefKeys::CurrentFunFact, index);
}

std::string InfomationsManager::GetCurrentFunFact() {
    return funFactData.GetFunFact(CurrentFunFactIndex());
}

void InfomationsManager::ResetForTests() {
    currentFunFactIndex = 0;
    funFactData = {};
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::InfomationsManager",
                                  &InfomationsManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
