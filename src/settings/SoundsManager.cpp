/*
 * Keeps three static flags in step with three integer preferences. Initialize loads the flags
 * once; after that the getters answer from memory alone, and each setter changes the flag and the
 * preference together. Until Initialize has run, the getters answer true whatever was stored.
 */
#include "src/settings/SoundsManager.h"

#include <string_view>

#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Managers {
namespace {

bool Read(std::string_view key) {
    // The default of 1 is what makes an absent key read as on. Only a stored 1 counts as on, so 0
    // or 2 reads as off.
    return Engine::Prefs::GetInt(key, 1) == 1;
}

void Write(bool& field, std::string_view key, bool value) {
    field = value;
    Engine::Prefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

void SoundsManager::Initialize() {
    isSoundEnable = Read(PrefKeys::SoundEnable);
    isMusicEnable = Read(PrefKeys::MusicEnable);
    isVibrateEnable = Read(PrefKeys::VibrateEnable);
}

bool SoundsManager::IsSoundEnable() {
    return isSoundEnable;
}
void SoundsManager::SetSoundEnable(bool value) {
    Write(isSoundEnable, PrefKeys::SoundEnable, value);
}
bool SoundsManager::IsMusicEnable() {
    return isMusicEnable;
}
void SoundsManager::SetMusicEnable(bool value) {
    Write(isMusicEnable, PrefKeys::MusicEnable, value);
}
bool SoundsManager::IsVibrateEnable() {
    return isVibrateEnable;
}
void SoundsManager::SetVibrateEnable(bool value) {
    Write(isVibrateEnable, PrefKeys::VibrateEnable, value);
}

// Restores the flags only. The preferences keep their values, so a later Initialize loads those
// again.
void SoundsManager::ResetForTests() {
    isSoundEnable = true;
    isMusicEnable = true;
    isVibrateEnable = true;
}

namespace {
const Engine::TestReset testReset{"Tavorin::Managers::SoundsManager", &SoundsManager::ResetForTests};
}  // namespace

}  // namespace Tavorin::Managers
