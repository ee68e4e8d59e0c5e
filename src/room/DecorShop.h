#pragma once
// The decor shop: a scrolling grid of the garden's decor items still for sale, a few to a row,
// after a bonus cell that grants up to three of them for a video. An item is sold from its
// level on; opening it pans the camera to its place, shows a pulsing see-through copy of it there
// and the confirmation panel. Nothing owned is ever offered: items unlocked elsewhere leave the
// grid, and a buy or a grant checks the item again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/ScrollList.h"
#include "src/core/Node.h"
#include "src/room/DecorType.h"

namespace Engine {
struct Sprite;
}

namespace Tavorin::Entities {
class DecorItem;
class RoomView;
}  // namespace Tavorin::Entities
namespace Tavorin::Screens::Elements {
class NotifyBuy;
}

class DecorShop : public Tavorin::Node, public Engine::ScrollListDataSource {
public:
    static constexpr const char* kBonusPlacement = "decor_3_items";
    static constexpr int kBonusItems = 3;
    static constexpr float kPanTime = 0.2f;
    static constexpr float kGrowTime = 0.5f;
    static constexpr float kStagger = 0.5f;
    static constexpr float kPulseTime = 0.5f;
    static constexpr float kPulseAlpha = 0.8f;
    // After the last item has grown, before the grid comes back over it.
    static constexpr float kAdmireTime = 0.4f;
    static constexpr const char* kShowGridTween = "show_grid";
    static constexpr Engine::Color kDayTint{0.73f, 0, 1, 80 / 255.0f};
    static constexpr Engine::Color kNightTint{1, 0.98f, 0.97f, 80 / 255.0f};

    struct DecorItemData {
        std::string name;
        Tavorin::Entities::DecorType type = Tavorin::Entities::DecorType::Bridge;
        const Engine::Sprite* sprite = nullptr;
        // Drawn small over the picture (null for none).
        const Engine::Sprite* accent = nullptr;
    };

    // One entry of the grid.
    struct Data {
        const Engine::Sprite* sprite = nullptr;
        const Engine::Sprite* accent = nullptr;
        int price = 0;
        Engine::Ref<Tavorin::Entities::DecorItem> decorItem;
        bool isBonus = false;
        int index = -1;  // in RoomView::decorItems; -1 for the bonus
    };

    // Set with the scene.
    std::vector<DecorItemData> allData;
    Tavorin::Entities::RoomView* roomView = nullptr;
    Tavorin::Screens::Elements::NotifyBuy* notifyBuy = nullptr;
    Engine::ScrollList* scrollList = nullptr;
    // What hides while an item is open: the grid's panel and the shop's close button.
    std::vector<Tavorin::Node*> grid;
    // The room's buttons, put away while the shop is open.
    Tavorin::Node* roomPanel = nullptr;
    // The camera that pans to the item on offer.
    Tavorin::Node* mainCamera = nullptr;
    // Builds one row (an object with a CellView of numberOfCellsPerRow cells).
    std::function<Engine::GameObject*(Engine::GameObject* parent)> rowTemplate;
    int numberOfCellsPerRow = 3;
    float size = 240;

    std::vector<Data> decorAvailable;
    bool isInit = false;
    Engine::Ref<Engine::GameObject> clone;

    void Init();
    int NumberOfCells() override;
    float CellSize(int index) override;
    Engine::GameObject* CellView(Engine::ScrollList& list, int index, Engine::GameObject* reusableCell) override;

    void ShowInfo(const Data& data);
    void ShowPreview(Tavorin::Entities::DecorItem* target);
    void ShowAds();
    void OnCloseButtonClicked();

    static bool IsLockedByLevel(const Data& data);
    static bool IsViewed(int index);
    // Whether the garden shows its night now; the preview's tint follows it.
    static bool IsNight();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    const DecorItemData* FindData(Tavorin::Entities::DecorType type) const;
    void OnDecorItem(Tavorin::Entities::DecorItem* item);
    void Buy();
    void Cancel();
    void CloseInfo();
    void GrantBonus();
    // Drops the entries of items owned by now; the bonus stays first while something is open for
    // sale and goes while nothing is.
    void Refresh();
    bool HasOpenItem() const;
    void Remove(const Tavorin::Entities::DecorItem* item);
    void MarkViewed(int index);
    void Grow(Tavorin::Entities::DecorItem* item, float delay);
    void DestroyPreview();
    void ShowGrid(bool visible);
    // The grid makes way for `seconds`, so the garden shows what grows there.
    void ShowGridAfter(float seconds);
    void Reload();

    // The entry open in the confirmation panel.
    Data current_;
    bool subscribed_ = false;
};
