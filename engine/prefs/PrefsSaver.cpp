/*
 * Adds up unscaled frame time and calls Prefs::Save once the interval is reached; pausing and
 * quitting save at once and leave that count running.
 */
#include "engine/prefs/PrefsSaver.h"

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace Engine {

void PrefsSaver::Update() {
    sinceSave_ += Time::unscaledDeltaTime;
    if (sinceSave_ < interval) return;
    sinceSave_ = 0;
    Prefs::Save();
}

void PrefsSaver::OnApplicationPause(bool paused) {
    if (paused) Prefs::Save();
}

void PrefsSaver::OnApplicationQuit() { Prefs::Save(); }

}  // namespace Engine
