/*
 * Runs each message as one named tween sequence that ends by deactivating the node.
 */
#include "src/core/Notice.h"

#include "engine/tween/Ease.h"

namespace Tavorin::Screens {

void Notice::Show(const std::string& message) {
    if (text) text->SetText(message);
    // Otherwise the previous message's Complete could hide the new one early.
    StopTween(kTweenName, false);
    Activate();
    SetFade(1);
    SetScale(0.6f);
    Sequence({Scale(0.2f, 1).SetEase(Engine::Ease::OutBack), Delay(kShowSeconds), Fade(kFadeSeconds, 0),
              Name(kTweenName), Complete([this] { Deactivate(); })});
}

}  // namespace Tavorin::Screens
