#include "src/core/LoadingScreen.h"

#include "engine/core/Log.h"
#include "src/core/Strings.h"

namespace Tavorin::Screens {

void LoadingScreen::OnEnable() {
    if (!progress) {
        Engine::Log::Warning("the loading screen has no progress bar");
        return;
    }
    progress->SetProgress(0);
    progress->Sequence({progress->Progress(kDuration, 1), progress->Complete([this] { Deactivate(); })});
}

void LoadingScreen::Start() {
    if (loadingText) loadingText->SetText(Strings::Get("LOADING") + "...");
}

}  // namespace Tavorin::Screens
