/*
 * Shows one cell of the shop as an item, as a bonus or not at all. Both forms of Init activate the
 * cell first, since Disable may have hidden it, and then replace the click handler of the button
 * they use. A locked item has its button switched off; a click on the cell itself then plays a
 * sound and pulses the level text.
 */
#include "src/room/DecorItemUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/Strings.h"
#include "src/room/DecorItem.h"

namespace Tavorin::Screens::Elements {

void DecorItemUI::Init(const DecorShop::Data& data, std::function<void()> callback) {
    Activate();
    Show(item, true);
    Show(bonus, false);
    const bool locked = DecorShop::IsLockedByLevel(data);
    Show(newNode, !locked && !DecorShop::IsViewed(data.index));
    Show(lockText, locked);
    Show(priceLabel, !locked);
    if (lockText) {
        lockText->SetText(Strings::Get("SHOP_LEVEL"));
        if (const Entities::DecorItem* decor = data.decorItem.Get())
            lockText->SetData(std::vector<int>{decor->amountToUnlock});
    }
    const Engine::Color tint = locked ? kLockedTint : Engine::Color::white();
    // A type without a picture record shows none, rather than a bare square.
    if (image) {
        image->sprite = data.sprite;
        image->color = tint;
        image->SetEnabled(data.sprite != nullptr);
    }
    if (accent) {
        accent->sprite = data.accent;
        accent->color = tint;
        accent->gameObject()->SetActive(data.accent != nullptr);
    }
    // A price of 0 shows the word for free instead of the number.
    if (text) text->SetValue(data.price == 0 ? Strings::Get("FREE") : std::to_string(data.price));
    if (button) {
        button->SetInteractions(!locked);
        // A cell is filled again with other entries; without this, one click would also run the
        // handlers of the earlier ones.
        button->pointerClick.RemoveAll();
        button->pointerClick.Add([this, callback = std::move(callback)] {
            // Hides the badge at once, without waiting for the cell to be filled again.
            Show(newNode, false);
            if (callback) callback();
        });
    }
}

void DecorItemUI::Init(std::function<void()> callback) {
    Activate();
    Show(newNode, false);
    Show(item, false);
    Show(bonus, true);
    if (bonusButton) {
        bonusButton->pointerClick.RemoveAll();
        bonusButton->pointerClick.Add(std::move(callback));
    }
}

void DecorItemUI::OnPointerClick(Engine::PointerEventData&) {
    // The level text is visible only on a locked item, so it serves as the test for one. Clicks
    // during a running pulse are dropped, which keeps pulses from piling up.
    if (!lockText || !lockText->gameObject()->activeInHierarchy() || lockText->GetTween(kLockedTween).IsPlaying())
        return;
    Events::OnPlaySound(SoundType::ButtonClicked);
    lockText->Sequence({lockText->Scale(0.1f, 1.15f), lockText->Scale(0.12f, 1), lockText->Name(kLockedTween)});
}

void DecorItemUI::Disable() {
    Deactivate();
}

}  // namespace Tavorin::Screens::Elements
