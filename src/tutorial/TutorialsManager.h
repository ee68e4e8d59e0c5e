#pragma once
// The guided tutorial's switch, the remotely configured "tutorials_switch", copied on the first
// read and kept for the rest of the run: a later change of the remote value is not seen until the
// next start. The formula panel, its items and the laboratory's arrows all read it here.
namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Managers {

class TutorialsManager {
public:
    TutorialsManager() = delete;

    static constexpr int kUnread = -99;

    // Kept for reference; no flow reads them.
    static inline Data::FormulaData* firstFormula = nullptr;
    static inline Data::FormulaData* secondFormula = nullptr;
    static inline int tutorialsSwitch = kUnread;

    // After the formulas are loaded.
    static void Initialize();
    static bool IsTutorialEnabled();

    static void ResetForTests();
};

}  // namespace Tavorin::Managers
