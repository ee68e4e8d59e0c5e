#pragma once
// The player's three switches: sound effects, music and vibration. Each is read from its
// preference at start-up and written back at once when it changes.
namespace Tavorin::Managers {

class SoundsManager {
public:
    SoundsManager() = delete;

    // A switch whose preference is absent is on.
    static void Initialize();

    // Setting a switch raises nothing: the settings toggles announce music changes themselves.
    static bool IsSoundEnable();
    static void SetSoundEnable(bool value);
    static bool IsMusicEnable();
    static void SetMusicEnable(bool value);
    static bool IsVibrateEnable();
    static void SetVibrateEnable(bool value);

    static void ResetForTests();

private:
    static inline bool isSoundEnable = true;
    static inline bool isMusicEnable = true;
    static inline bool isVibrateEnable = true;
};

}  // namespace Tavorin::Managers
