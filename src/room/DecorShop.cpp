/*
 * Sells the room's locked decor items through a scrolling grid and hands some out as a video
 * reward. Init builds decorAvailable once from RoomView::decorItems; after that Refresh corrects
 * the list and Reload makes the scroll list ask for its rows again, always in that order. A tapped
 * entry goes through ShowInfo, which copies it to current_ and opens the panel whose buttons lead
 * to Buy or Cancel. Buying and the bonus both end in Grow, the one place here that unlocks an
 * item. While the shop is inactive item events are ignored, and OnEnable catches up.
 */
#include "src/room/DecorShop.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Events.h"
#include "src/core/Helpers.h"
#include "src/lab/LevelManager.h"
#include "src/progress/DataManager.h"
#include "src/room/CellView.h"
#include "src/room/DecorItem.h"
#include "src/room/Environment.h"
#include "src/room/NotifyBuy.h"
#include "src/room/RoomView.h"

using Tavorin::Entities::DecorItem;
using Tavorin::Entities::DecorType;
using Tavorin::Managers::DataManager;
using Tavorin::Managers::LevelManager;
using Tavorin::Managers::ShowAdManager;

namespace {
// DataManager keeps one such string for each item, at the item's index in RoomView::decorItems.
// Anything other than "1" counts as not viewed.
constexpr const char* kViewed = "1";
constexpr const char* kNotViewed = "0";

// The entry has no item and keeps index -1, so code that walks the list tests isBonus before it
// looks at the item.
DecorShop::Data BonusEntry() {
    DecorShop::Data bonus;
    bonus.isBonus = true;
    return bonus;
}
}  // namespace

void DecorShop::Start() {
    Tavorin::Events::DecorItem.Add(this, &DecorShop::OnDecorItem);
    // Lets OnDestroy unsubscribe only if Start has run. Init is public and may have been called
    // earlier, hence the isInit test.
    subscribed_ = true;
    if (!isInit) Init();
}

void DecorShop::OnDestroy() {
    if (subscribed_) Tavorin::Events::DecorItem.Remove(this, &DecorShop::OnDecorItem);
}

void DecorShop::Init() {
    if (!roomView) {
        Engine::Log::Error("decor shop: no room view, nothing to sell");
        // isInit stays false here, so OnEnable and OnDecorItem leave the list alone and OnDisable
        // saves no viewed marks.
        return;
    }
    std::vector<std::string>& viewed = DataManager::viewedDecorItems;
    if (viewed.empty()) viewed.assign(roomView->decorItems.size(), kNotViewed);
    if (scrollList) scrollList->dataSource = this;
    isInit = true;
    decorAvailable.clear();
    // Added on trust: the Refresh below takes it out again if no item is open for sale.
    decorAvailable.push_back(BonusEntry());
    for (size_t i = 0; i < roomView->decorItems.size(); ++i) {
        DecorItem* item = roomView->decorItems[i];
        // Skipped slots still advance i, so an entry's index is its place in the room and not in
        // the grid. With item 0 owned, the first entry for sale has index 1.
        if (!item || item->IsUnlocked()) continue;
        // A type without data is still sold, just without pictures.
        const DecorItemData* data = FindData(item->type);
        Data entry;
        entry.sprite = data ? data->sprite : nullptr;
        entry.accent = data ? data->accent : nullptr;
        entry.price = item->price;
        entry.decorItem = item;
        entry.index = static_cast<int>(i);
        decorAvailable.push_back(entry);
    }
    Refresh();
    Reload();
}

void DecorShop::OnEnable() {
    Node::OnEnable();
    Show(roomPanel, false);
    if (!isInit) return;
    // Items unlocked and levels gained while the shop was away show up here.
    Refresh();
    Reload();
}

void DecorShop::OnDisable() {
    Node::OnDisable();
    Show(roomPanel, true);
    DestroyPreview();
    // Besides showing the grid for the next opening, this stops a pending ShowGridAfter timer.
    ShowGrid(true);
    Show(notifyBuy, false);
    if (isInit) DataManager::SaveViewedDecorItems();
}

void DecorShop::OnCloseButtonClicked() {
    Tavorin::Events::OnPlaySound(Tavorin::SoundType::ButtonClicked);
    AnalyticsController::SendUiInteractionEvent("click", "Close Button", "ui.canvas/room/popup.shop/Close Button");
    Deactivate();
}

// ---------------------------------------------------------------------------------------------
// The grid

bool DecorShop::IsLockedByLevel(const Data& data) {
    // An item with amountToUnlock 5 is locked at level 4 and open at level 5. An entry whose item
    // is gone counts as not locked, so Refresh drops such entries before it calls HasOpenItem.
    const DecorItem* item = data.decorItem.Get();
    return item && LevelManager::GetCurrentLevel() < item->amountToUnlock;
}

bool DecorShop::IsViewed(int index) {
    const std::vector<std::string>& viewed = DataManager::viewedDecorItems;
    // The bonus's -1 and an index past the end of a short list both read as not viewed.
    return index >= 0 && static_cast<size_t>(index) < viewed.size() && viewed[index] == kViewed;
}

const DecorShop::DecorItemData* DecorShop::FindData(DecorType type) const {
    for (const DecorItemData& data : allData)
        if (data.type == type) return &data;
    return nullptr;
}

// The bonus is left out of the count, or it would keep itself in the grid.
bool DecorShop::HasOpenItem() const {
    return std::any_of(decorAvailable.begin(), decorAvailable.end(),
                       [](const Data& d) { return !d.isBonus && !IsLockedByLevel(d); });
}

void DecorShop::Refresh() {
    std::erase_if(decorAvailable, [](const Data& d) {
        const DecorItem* item = d.decorItem.Get();
        return !d.isBonus && (!item || item->IsUnlocked());
    });
    // Looking at the front is enough: the bonus is only ever put first, and erasing keeps the
    // order.
    const bool hasBonus = !decorAvailable.empty() && decorAvailable.front().isBonus;
    const bool open = HasOpenItem();
    // If the last open item is bought at level 4 and the rest wait for level 6, the bonus goes;
    // the first Refresh at level 6 brings it back.
    if (hasBonus && !open) decorAvailable.erase(decorAvailable.begin());
    if (!hasBonus && open) decorAvailable.insert(decorAvailable.begin(), BonusEntry());
}

void DecorShop::Remove(const DecorItem* item) {
    std::erase_if(decorAvailable, [item](const Data& d) { return !d.isBonus && d.decorItem.Get() == item; });
}

void DecorShop::Reload() {
    if (scrollList) scrollList->Reload(true);
}

int DecorShop::NumberOfCells() {
    const int perRow = std::max(1, numberOfCellsPerRow);
    const int entries = static_cast<int>(decorAvailable.size());
    // Rounds up, so 7 entries at 3 per row give (7 + 2) / 3 = 3 rows. CellView clamps the row
    // length in the same way, and the two must agree.
    return (entries + perRow - 1) / perRow;
}

float DecorShop::CellSize(int) {
    return size;
}

Engine::GameObject* DecorShop::CellView(Engine::ScrollList& list, int index, Engine::GameObject* reusableCell) {
    Engine::GameObject* row = reusableCell;
    // A recycled row is kept only if it carries a cell view; otherwise a new one is built under
    // the list's content.
    if (!row || !row->GetComponent<Tavorin::Data::CellView>()) row = rowTemplate ? rowTemplate(list.content()) : nullptr;
    auto* view = row ? row->GetComponent<Tavorin::Data::CellView>() : nullptr;
    if (!view) {
        Engine::Log::Error("decor shop: the row template has no cell view");
        return row;
    }
    row->name = "row." + std::to_string(index);
    // The second argument is the row's first entry: row 2 at 3 per row starts at entry 6.
    view->SetData(decorAvailable, index * std::max(1, numberOfCellsPerRow), *this);
    return row;
}

// An item's viewed mark, in a list that may be shorter than the garden's items (an older file).
void DecorShop::MarkViewed(int index) {
    if (index < 0) return;
    std::vector<std::string>& viewed = DataManager::viewedDecorItems;
    // Covers the room's items and the index itself, so the write below stays in range even without
    // a room view. A list of 20 marks in a room of 26 grows to 26.
    const size_t wanted = std::max(roomView ? roomView->decorItems.size() : 0, static_cast<size_t>(index) + 1);
    if (viewed.size() < wanted) viewed.resize(wanted, kNotViewed);
    viewed[index] = kViewed;
}

void DecorShop::ShowGrid(bool visible) {
    // A timer left from an earlier purchase would otherwise bring the grid back over an open
    // panel.
    StopTween(kShowGridTween, false);
    for (Tavorin::Node* node : grid) Show(node, visible);
}

void DecorShop::ShowGridAfter(float seconds) {
    // This also stops the previous timer, so the latest call decides when the grid returns.
    ShowGrid(false);
    Sequence({Delay(seconds), Name(kShowGridTween), Complete([this] { ShowGrid(true); })});
}

// ---------------------------------------------------------------------------------------------
// An item on offer

void DecorShop::ShowInfo(const Data& data) {
    DecorItem* item = data.decorItem.Get();
    // Owned by now, or gone: it leaves the grid instead of being offered.
    if (!item || item->IsUnlocked()) {
        Refresh();
        Reload();
        return;
    }
    // Kept by value, because Refresh may erase or shift the entries of decorAvailable while the
    // panel is open.
    current_ = data;
    ShowGrid(false);
    Show(notifyBuy, true);
    // Opening the panel is enough to count as viewed, bought or not; the marks are saved in
    // OnDisable.
    MarkViewed(data.index);
    ShowPreview(item);
    if (notifyBuy)
        notifyBuy->Init(data.sprite, data.accent, data.price, DataManager::Coin() >= data.price, [this] { Buy(); },
                        [this] { Cancel(); });
    AnalyticsController::SendProductViewedEvent(std::to_string(data.index), item->gameObject()->name);
}

bool DecorShop::IsNight() {
    return Tavorin::Environment::CurrentTime() == Tavorin::EnvironmentType::Night;
}

void DecorShop::ShowPreview(DecorItem* target) {
    if (!target) return;
    const Engine::Vector3 at = target->transform()->position();
    if (mainCamera) {
        const Engine::Vector3 here = mainCamera->transform()->position();
        // Only x follows the item; the camera keeps its height and depth.
        mainCamera->Sequence({mainCamera->Move(kPanTime, Engine::Vector3{at.x, here.y, here.z})});
    }
    // One preview at a time: CloseInfo has to destroy the old one before another item can get its
    // own.
    if (clone.Get()) return;
    Engine::GameObject* copy = scene()->Instantiate(target->prefab, target->gameObject()->parent());
    if (!copy) {
        Engine::Log::Warning("decor shop: no preview for ", target->gameObject()->name, " (prefab ", target->prefab, ")");
        return;
    }
    copy->name = target->gameObject()->name + ".preview";
    copy->transform()->SetPosition(at);
    copy->SetActive(true);
    clone = copy;

    // Read once, so a change between day and night does not recolour a preview already standing.
    const Engine::Color tint = IsNight() ? kNightTint : kDayTint;
    std::vector<Engine::SpriteRenderer*> sprites;
    std::vector<Engine::MeshRenderer*> meshes;
    copy->GetComponentsInChildren(sprites, true);
    copy->GetComponentsInChildren(meshes, true);
    auto setAlpha = [sprites, meshes, tint](float alpha) {
        Engine::Color c = tint;
        c.a = alpha;
        for (Engine::SpriteRenderer* r : sprites) r->color = c;
        for (Engine::MeshRenderer* r : meshes) r->material = Engine::Material(c);
    };
    setAlpha(tint.a);
    // The tween lives on the copy and not on the shop, since setAlpha holds plain pointers to the
    // copy's renderers.
    auto* pulse = copy->AddComponent<Tavorin::Node>();
    // Alpha runs from 80/255, about 0.31, to 0.8 in half a second and back again, without end.
    pulse->Sequence({pulse->Value(kPulseTime, tint.a, kPulseAlpha, setAlpha).SetEase(Engine::Ease::Linear),
                     pulse->Loops(-1, Engine::LoopType::Yoyo)});
}

void DecorShop::DestroyPreview() {
    if (Engine::GameObject* copy = clone.Get()) scene()->Destroy(copy);
    clone = nullptr;
}

void DecorShop::CloseInfo() {
    DestroyPreview();
    ShowGrid(true);
    Show(notifyBuy, false);
}

void DecorShop::Grow(DecorItem* item, float delay) {
    // Unlocking comes first so that any Refresh from here on sees the item as owned. The zero
    // scale precedes Activate to avoid a flash at full size, and the entry is gone before the
    // event goes out.
    item->Unlock();
    item->SetScale(0);
    item->Activate();
    Remove(item);
    Tavorin::Events::OnDecorItem(item);
    item->Sequence({item->Delay(delay), item->Scale(kGrowTime, 1).SetEase(Engine::Ease::OutBack)});
}

void DecorShop::Buy() {
    DecorItem* item = current_.decorItem.Get();
    if (!item || item->IsUnlocked()) {
        Engine::Log::Warning("decor shop: the item on offer is owned already; nothing is taken");
        CloseInfo();
        Refresh();
        Reload();
        return;
    }
    // The balance may have fallen since the panel opened.
    const int price = current_.price;
    if (DataManager::Coin() < price) {
        if (notifyBuy) notifyBuy->SetActiveBuy(false);
        return;
    }
    // Coins are taken only after both the ownership and the balance checks have passed.
    DataManager::SetCoin(DataManager::Coin() - price);
    Grow(item, 0);
    Refresh();
    Reload();
    // Must precede ShowGridAfter: CloseInfo shows the grid and stops its timer, then the next call
    // hides it for 0.5 + 0.4 = 0.9 seconds.
    CloseInfo();
    ShowGridAfter(kGrowTime + kAdmireTime);
    AnalyticsController::SendDecorShopBoughtEconomyEvent(price, item->gameObject()->name);
}

void DecorShop::Cancel() {
    CloseInfo();
}

// ---------------------------------------------------------------------------------------------
// The bonus

void DecorShop::ShowAds() {
    using Progression = Tavorin::ProgressionAnalytics;
    // Checked before the video, so nobody watches one with nothing to win.
    if (!HasOpenItem()) return;
    // The testing switch grants video rewards without a video.
    if (Tavorin::Managers::ApplicationManager::isSandbox) {
        GrantBonus();
        return;
    }
    if (!ShowAdManager::OfferRewardedVideo()) return;
    Progression::RewardedVideoEvent(Progression::AdAction::Show, ShowAdManager::RewardedNetwork(), kBonusPlacement);
    // The callback may arrive after the shop is destroyed, so the handle is tested before `this`
    // is used.
    ShowAdManager::ShowRewardedVideo(kBonusPlacement, [alive = Handle(), this](bool success) {
        if (success && alive.Alive()) GrantBonus();
    });
}

void DecorShop::GrantBonus() {
    using Progression = Tavorin::ProgressionAnalytics;
    // Items may have been unlocked during the video. This also leaves no entry with a missing item
    // for the loop below.
    Refresh();
    // The winners are gathered in a list of their own because Grow erases from decorAvailable.
    std::vector<std::pair<int, DecorItem*>> open;
    for (const Data& d : decorAvailable)
        if (!d.isBonus && !IsLockedByLevel(d)) open.emplace_back(Engine::Random::Range(0, 100000), d.decorItem.Get());
    // Sorting by random keys shuffles the items: keys 70, 12, 55, 31 leave those with 12, 31 and
    // 55. Equal keys keep grid order.
    std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (open.size() > static_cast<size_t>(kBonusItems)) open.resize(kBonusItems);
    for (size_t k = 0; k < open.size(); ++k) {
        DecorItem* item = open[k].second;
        const float delay = kStagger * k;
        // All winners are unlocked at once; only their growth is staggered, at 0, 0.5 and 1
        // second.
        Grow(item, delay);
        // Announces the item again when its growth begins. The reference covers an item destroyed
        // during the wait.
        Sequence({Delay(delay), Complete([ref = Engine::Ref<DecorItem>(item)] {
                      if (DecorItem* i = ref.Get()) Tavorin::Events::OnDecorItem(i);
                  })});
    }
    Refresh();
    // Three items keep the grid away for 0.5 * 2 + 0.5 + 0.4 = 1.9 seconds. The test for an empty
    // list also keeps the unsigned size() - 1 from wrapping.
    Reload();
    // A video may end after the shop was put away with the room.
    if (!open.empty() && gameObject()->activeInHierarchy()) ShowGridAfter(kStagger * (open.size() - 1) + kGrowTime + kAdmireTime);
    Progression::RewardedVideoEvent(Progression::AdAction::RewardReceived, ShowAdManager::RewardedNetwork(),
                                    kBonusPlacement);
    AnalyticsController::SendRewardVideoCollectEvent(kBonusPlacement, std::nullopt);
}

void DecorShop::OnDecorItem(DecorItem*) {
    if (!isInit || !gameObject()->activeInHierarchy()) return;
    Refresh();
    Reload();
}
