#pragma once
// The settings screen's three toggles, each bound to one switch of SoundsManager: it shows the
// stored switch whenever it becomes active, and a change is saved at once and reported.
#include "src/settings/Tonggle.h"

namespace Tavorin::Screens::Elements {

// Music on or off; the sound player hears of it through MusicChangeState.
class MusicTonggle : public Tonggle {
public:
    void OnEnable() override;
    void OnTonggleEnable() override;
    void OnTonggleDisable() override;
};

// Sound effects are checked at each sound, so nothing is announced.
class SoundTonggle : public Tonggle {
public:
    void OnEnable() override;
    void OnTonggleEnable() override;
    void OnTonggleDisable() override;
};

// Vibration is checked at each pulse.
class VibrateTonggle : public Tonggle {
public:
    void OnEnable() override;
    void OnTonggleEnable() override;
    void OnTonggleDisable() override;
};

}  // namespace Tavorin::Screens::Elements
