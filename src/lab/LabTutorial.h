#pragma once
// The guided tutorial's switch as the laboratory's formula panel and items read it: the remotely
// configured "tutorials_switch", copied on the first read and kept for the rest of the run.
namespace Tavorin::Data {

class LabTutorial {
public:
    LabTutorial() = delete;

    static bool IsTutorialEnabled();

    static void ResetForTests();

private:
    static constexpr int kUnread = -99;
    static inline int tutorialsSwitch = kUnread;
};

}  // namespace Tavorin::Data
