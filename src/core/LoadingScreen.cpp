#include "src/core/LoadingScreen.h"

#include "engine/core/Log.h"
#include "src/core/Strings.h"

namespace Tavorin::Screens {

void LoadingScreen::OnEnable() {
    // Written as it shows, so that its very first drawn frame carries the text.
    if (loadingText) loadingText->SetText(Strings::Get("LOADING") + "...");
    if (!progress) {
        Engine::Log::Warning("the loading screen has no progress bar");
        return;
    }
    progress->SetProgress(0);
    progress->Sequence({progress->Progress(kDuration, 1), progress->Complete([this] { Deactivate(); })});
}

}  // namespace Tavorin::Screens
