/*
 * Works out the badge afresh from the decor list when the node is enabled and on each DecorItem
 * event, so no sale state is kept that could go stale.
 */
#include "src/room/ShopNotification.h"

#include <algorithm>

#include "src/core/Events.h"
#include "src/lab/LevelManager.h"
#include "src/room/DecorItem.h"
#include "src/room/RoomView.h"

namespace Tavorin::Screens::Elements {

void ShopNotification::Start() {
    Events::DecorItem.Add(this, &ShopNotification::Check);
    subscribed_ = true;
}

void ShopNotification::OnDestroy() {
    if (subscribed_) Events::DecorItem.Remove(this, &ShopNotification::Check);
}

void ShopNotification::OnEnable() {
    Node::OnEnable();
    Show(noti, false);
    // At level 1 enabling leaves the badge down, even if an item's amountToUnlock is 1.
    if (Managers::LevelManager::GetCurrentLevel() > 1) Check(nullptr);
}

// The item is ignored, which is why OnEnable can pass null.
void ShopNotification::Check(Entities::DecorItem*) {
    if (!roomView) return;
    const int level = Managers::LevelManager::GetCurrentLevel();
    const bool forSale = std::any_of(roomView->decorItems.begin(), roomView->decorItems.end(), [level](const auto* item) {
        return item && !item->IsUnlocked() && level >= item->amountToUnlock;
    });
    Show(noti, forSale);
}

}  // namespace Tavorin::Screens::Elements
