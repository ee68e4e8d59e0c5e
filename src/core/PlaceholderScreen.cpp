/*
 * Shows a screen during one game state: the general state-change event hides it in other states,
 * and that state's own event shows it.
 */
#include "src/core/PlaceholderScreen.h"

#include "src/core/Events.h"
#include "src/core/StatesManager.h"

namespace Tavorin::Screens {

using Managers::StatesManager;

void PlaceholderScreen::Subscribe() {
    Events::StateChanged.Add(this, &PlaceholderScreen::OnStateChanged);
    // EventOf gives null for None, so a screen made for None gets only the hiding handler.
    if (Event<>* entered = StatesManager::EventOf(state))
        entered->Add(this, &PlaceholderScreen::OnStateEntered);
}

void PlaceholderScreen::OnDestroy() {
    Events::StateChanged.Remove(this, &PlaceholderScreen::OnStateChanged);
    if (Event<>* entered = StatesManager::EventOf(state))
        entered->Remove(this, &PlaceholderScreen::OnStateEntered);
}

void PlaceholderScreen::OnStateChanged() {
    if (StatesManager::currentState != state) Deactivate();
}

void PlaceholderScreen::OnStateEntered() {
    Activate();
}

}  // namespace Tavorin::Screens
