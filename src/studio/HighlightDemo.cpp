/*
 * Opens a panel on a key press and lays the highlight overlay and a caption over it. The panel's
 * active flag is the demo's only state: it blocks a second opening, and the overlay's dismiss
 * action clears it.
 */
#include "src/studio/HighlightDemo.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "src/core/Strings.h"
#include "src/studio/highlight/HighlightUI.h"
#include "src/studio/highlight/HighlightUIText.h"

namespace Tavorin::Development {

using OmbrelStudio::UI::Highlight::HighlightUI;
using OmbrelStudio::UI::Highlight::HighlightUIText;
using OmbrelStudio::UI::Highlight::Options;

void HighlightDemo::Update() {
    if (Engine::Input::GetKeyDown("O") && !panel->activeSelf()) Show();
}

void HighlightDemo::Show() {
    panel->SetActive(true);
    Options options;
    options.color = Engine::Color(0, 0, 0, 0.7f);
    options.padding.SetAll(24);
    options.canvasSortOrder = 50;  // above the popups
    // Hiding the panel here is also what lets the key open the demo again.
    options.dismissAction = [this] { panel->SetActive(false); };
    HighlightUI::ShowForUI(button, &options);
    HighlightUIText::Show(Strings::Get("STUDIO_DEMO_CAPTION"));
}

// Only dismisses the overlay; hiding the panel is left to the dismiss action set in Show.
void HighlightDemo::Close() { HighlightUI::Dismiss(true); }

}  // namespace Tavorin::Development
