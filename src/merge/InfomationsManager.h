#pragma once
// The general cell facts and the index of the next one to show ("current_ff"); the merge stage
// reads the current fact at each round start and moves the index on.
#include <string>
#include <string_view>

#include "src/merge/FunFactData.h"

namespace Tavorin::Managers {

class InfomationsManager {
public:
    InfomationsManager() = delete;

    static constexpr std::string_view kAssetPath = "Data/FunFacts/FunFact";
    // The facts cycle, so a stored index outside 0 .. kMaxFunFactIndex (damage) starts them again
    // at 0, and advancing it never overflows.
    static constexpr int kMaxFunFactIndex = 1'000'000;

    // Cache of the stored index.
    static inline int currentFunFactIndex = 0;
    static inline Data::FunFactData funFactData;

    // Start-up: loads the data asset (a missing or malformed one is logged; the facts still come
    // from the localized text).
    static void Initialize();
    static int CurrentFunFactIndex();
    static void SetCurrentFunFactIndex(int index);
    static std::string GetCurrentFunFact();

    static void ResetForTests();
};

}  // namespace Tavorin::Managers
