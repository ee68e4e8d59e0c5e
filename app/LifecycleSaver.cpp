#include "app/LifecycleSaver.h"

#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsRecorder.h"

namespace Tavorin::App {

void LifecycleSaver::Update() {
    sinceSave_ += Engine::Time::unscaledDeltaTime;
    if (sinceSave_ < interval) return;
    sinceSave_ = 0;
    Engine::Prefs::Save();
}

void LifecycleSaver::OnApplicationPause(bool paused) {
    if (paused) SaveNow();
}

void LifecycleSaver::OnApplicationQuit() { SaveNow(); }

void LifecycleSaver::SaveNow() {
    Engine::Prefs::Save();
    // Looked up now: the installed analytics service may have been replaced since start-up.
    if (auto* recorder = dynamic_cast<Engine::AnalyticsRecorder*>(&Engine::Analytics::Get())) recorder->Sync();
}

}  // namespace Tavorin::App
