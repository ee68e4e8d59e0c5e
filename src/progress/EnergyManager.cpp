#include "src/progress/EnergyManager.h"

#include "engine/prefs/Prefs.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {

void EnergyManager::Initialize() {
    energy = Engine::Prefs::GetInt(PrefKeys::Energy, kDefaultEnergy);
}

void EnergyManager::SetEnergy(int value) {
    energy = value;
    OnEnergyChange.Raise();
    Engine::Prefs::SetInt(PrefKeys::Energy, energy);
}

void EnergyManager::ResetForTests() {
    energy = kDefaultEnergy;
    OnEnergyChange.Clear();
}

}  // namespace Tavorin::Managers
