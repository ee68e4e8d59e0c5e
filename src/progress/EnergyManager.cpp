/*
 * Keeps the energy count in memory, loaded once at start-up and written back to the preference
 * store on every change.
 */
#include "src/progress/EnergyManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

void EnergyManager::Initialize() {
    const int stored = Engine::Prefs::GetInt(PrefKeys::Energy, kDefaultEnergy);
    // The clamped count is not written back here; the store keeps its value until the next
    // SetEnergy.
    energy = std::clamp(stored, -kStoredLimit, kStoredLimit);
    if (energy != stored) Engine::Log::Warning("stored energy ", stored, " is out of range, using ", energy);
}

void EnergyManager::SetEnergy(int value) {
    // Assigned before the event, because listeners get no value and read Energy() themselves.
    energy = value;
    OnEnergyChange.Raise();
    Engine::Prefs::SetInt(PrefKeys::Energy, energy);
}

void EnergyManager::ResetForTests() {
    energy = kDefaultEnergy;
    OnEnergyChange.Clear();
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::EnergyManager", &EnergyManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
