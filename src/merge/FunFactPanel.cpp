/*
 * Unfolds the card with a named tween sequence on its background.
 */
#include "src/merge/FunFactPanel.h"

namespace Tavorin::Screens {

void FunFactPanel::ShowPanel() {
    if (!bg) return;
    bg->SetScale(1);
    bg->SetScaleY(0);
    // Ends an earlier unfolding, so two never drive the scale together.
    bg->StopTween("funfact_unfold", false);
    bg->Sequence({bg->Delay(kUnfoldDelay), bg->Scale(kUnfoldSeconds, 1), bg->Complete([this] {
                      if (content) content->SetPositionY(0);
                  }),
                  bg->Name("funfact_unfold")});
}

}  // namespace Tavorin::Screens
