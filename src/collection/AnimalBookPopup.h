#pragma once
// The animal book: every animal of the game in three tabs by rarity, one row each on a recycling
// list, with the merge and collect popups its rows open. Opened from the garden's book button.
#include <string>
#include <vector>

#include "engine/ui/ScrollList.h"
#include "src/collection/AnimalBookItemData.h"
#include "src/core/Screen.h"

namespace Tavorin {
class Button;
}

namespace Tavorin::Screens {

class PopupCollectAnimal;
class PopupMergeInBook;

class AnimalBookPopup : public Screen, public Engine::ScrollListDataSource {
public:
    enum class Tab { None = 0, Normal = 1, Rare = 2, Legend = 3 };
    static constexpr float kRowHeight = 280;
    static constexpr const char* kRowPrefab = "book.item";

    // The book's records by tab, in asset load order (built once).
    std::vector<const Data::AnimalBookItemData*> normalData;
    std::vector<const Data::AnimalBookItemData*> rareData;
    std::vector<const Data::AnimalBookItemData*> legendData;
    // The current tab's records, as the list shows them.
    std::vector<const Data::AnimalBookItemData*> data;
    Tab currentTab = Tab::None;

    // Set with the scene.
    Node* normalSelected = nullptr;
    Node* rareSelected = nullptr;
    Node* legendSelected = nullptr;
    Button* normalButton = nullptr;
    Button* rareButton = nullptr;
    Button* legendButton = nullptr;
    Engine::ScrollList* scroller = nullptr;
    // The prefab a row is built from.
    std::string rowTemplate = kRowPrefab;
    PopupCollectAnimal* popupCollectAnimal = nullptr;
    PopupMergeInBook* popupMergeInBook = nullptr;

    void Subscribe() override;
    void OnDestroy() override;
    void Initialize();
    // Loads the records from their assets, or takes the given ones (tests).
    void Load(std::vector<Data::AnimalBookItemData> records);

    void Show();
    void Hide();
    void OnTabSelected(Tab tab);

    int NumberOfCells() override;
    float CellSize(int index) override;
    Engine::GameObject* CellView(Engine::ScrollList& list, int index,
                                 Engine::GameObject* reusableCell) override;

private:
    void OnShowCollectAnimalPopup(const std::string& animalName);
    void OnShowMergePopupInBook(const std::string& animalName);
    void OnReloadAnimalBook();
    void OnCreatorState();
    void Reload();
    // Formulas load after the book: on the first opening, records that name none are dropped.
    void DropRecordsWithoutFormula();

    std::vector<Data::AnimalBookItemData> records_;
    bool subscribed_ = false;
    bool initialized_ = false;
    bool formulasChecked_ = false;
};

}  // namespace Tavorin::Screens
