#pragma once
// The player's energy. Finding a formula and merging in the book cost energy; the timed revival
// (ReviveEnergy) and rewards give it back.
#include "src/core/Event.h"

namespace Tavorin::Managers {

class EnergyManager {
public:
    EnergyManager() = delete;

    // What a new player starts with; also the ceiling of the timed revival.
    static constexpr int kDefaultEnergy = 20;
    // A stored count beyond this either way is damage: it is clamped, so that sums with it never
    // overflow.
    static constexpr int kStoredLimit = 1'000'000;

    // Start-up: loads the count from the preference store.
    static void Initialize();

    static int Energy() { return energy; }
    // No bounds: callers check affordability before they subtract, and rewards may push the
    // count above 20. Raises OnEnergyChange, then writes the store.
    static void SetEnergy(int value);
    static inline constinit Event<> OnEnergyChange{"OnEnergyChange"};

    static void ResetForTests();

private:
    static inline int energy = kDefaultEnergy;
};

}  // namespace Tavorin::Managers
