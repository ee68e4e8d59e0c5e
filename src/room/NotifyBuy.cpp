/*
 * Fills a purchase panel for one item and keeps its buy button in step with the coin balance. Init
 * stores the price, OnCoinChange compares later balances with it, and OnPointerClick handles taps
 * on the disabled button. Until a balance change arrives, the activeBuy given to Init decides.
 */
#include "src/room/NotifyBuy.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/Palette.h"
#include "src/core/Strings.h"
#include "src/progress/DataManager.h"

namespace Tavorin::Screens::Elements {

using Managers::DataManager;

void NotifyBuy::Start() {
    DataManager::OnCoinChange.Add(this, &NotifyBuy::OnCoinChange);
    subscribed_ = true;
}

void NotifyBuy::OnDestroy() {
    if (subscribed_) DataManager::OnCoinChange.Remove(this, &NotifyBuy::OnCoinChange);
}

void NotifyBuy::Init(const Engine::Sprite* preview, const Engine::Sprite* accent, int coin, bool activeBuy,
                     std::function<void()> onBuy, std::function<void()> onCancel) {
    price_ = coin;
    if (previewImage) {
        previewImage->sprite = preview;
        previewImage->SetEnabled(preview != nullptr);
    }
    if (previewAccent) {
        previewAccent->sprite = accent;
        previewAccent->gameObject()->SetActive(accent != nullptr);
    }
    if (text) {
        // A flash left over from the previous offer would go on tinting the new price, so it ends
        // before the colour is reset.
        text->StopTween(kNotEnoughTween, false);
        text->SetColor(Palette::kText);
        text->SetValue(coin == 0 ? Strings::Get("FREE") : std::to_string(coin));
    }
    SetActiveBuy(activeBuy);
    if (buy) {
        // The panel is reused: without this, one tap would also run the callbacks of earlier
        // offers.
        buy->pointerClick.RemoveAll();
        buy->pointerClick.Add(std::move(onBuy));
    }
    if (cancel) {
        cancel->pointerClick.RemoveAll();
        cancel->pointerClick.Add(std::move(onCancel));
    }
}

void NotifyBuy::SetActiveBuy(bool active) {
    if (buy) buy->SetInteractions(active);
}

void NotifyBuy::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!buy || buy->IsInteractable() || !text) return;
    // The panel receives taps outside the button too, so the position has to be checked.
    if (!Engine::Canvas::ScreenRectOf(buy->rectTransform()).Contains(eventData.position)) return;
    // Taps during a flash are dropped, sound included, so they cannot stack a second sequence on
    // the same colour.
    if (text->GetTween(kNotEnoughTween).IsPlaying()) return;
    Events::OnPlaySound(SoundType::ButtonClicked);
    text->Sequence({text->Color(kFlashHalfPeriod, Palette::kWarning), text->Color(kFlashHalfPeriod, Palette::kText),
                    text->Loops(kFlashLoops, Engine::LoopType::Restart), text->Name(kNotEnoughTween)});
}

void NotifyBuy::OnCoinChange(int coins) {
    // An exact balance is enough: 100 coins enable a price of 100. A hidden panel is skipped,
    // since the next Init sets the button anyway.
    if (gameObject()->activeInHierarchy()) SetActiveBuy(coins >= price_);
}

}  // namespace Tavorin::Screens::Elements
