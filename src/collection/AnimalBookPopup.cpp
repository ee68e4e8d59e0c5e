/*
 * Runs the animal book: the records are split once into three lists by rarity, and the chosen
 * tab's list is copied into `data`, which the scroll list reads back through NumberOfCells,
 * CellSize and CellView. Those lists hold pointers into records_, so that vector must stay
 * untouched once Load has filled them. Subscribe prepares the records and the tab buttons; the
 * first Show then weeds out records without a formula and picks the first tab. Events open the two
 * inner popups, redraw the rows or close the book.
 */
#include "src/collection/AnimalBookPopup.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "src/ads/AnalyticsController.h"
#include "src/collection/AnimalBookItem.h"
#include "src/collection/PopupCollectAnimal.h"
#include "src/collection/PopupMergeInBook.h"
#include "src/core/Button.h"
#include "src/core/Events.h"

namespace Tavorin::Screens {

using Elements::AnimalBookItem;

void AnimalBookPopup::Subscribe() {
    Screen::Subscribe();
    // Runs before the handlers are added, so a reload event finds the list with its data source
    // already set.
    Initialize();
    Events::ShowCollectAnimalPopup.Add(this, &AnimalBookPopup::OnShowCollectAnimalPopup);
    Events::CreatorState.Add(this, &AnimalBookPopup::OnCreatorState);
    Events::ReloadAnimalBook.Add(this, &AnimalBookPopup::OnReloadAnimalBook);
    Events::ShowMergePopupInBook.Add(this, &AnimalBookPopup::OnShowMergePopupInBook);
    subscribed_ = true;
}

void AnimalBookPopup::OnDestroy() {
    // Without a Subscribe there is nothing to remove.
    if (!subscribed_) return;
    Events::ShowCollectAnimalPopup.Remove(this, &AnimalBookPopup::OnShowCollectAnimalPopup);
    Events::CreatorState.Remove(this, &AnimalBookPopup::OnCreatorState);
    Events::ReloadAnimalBook.Remove(this, &AnimalBookPopup::OnReloadAnimalBook);
    Events::ShowMergePopupInBook.Remove(this, &AnimalBookPopup::OnShowMergePopupInBook);
}

void AnimalBookPopup::Initialize() {
    // A second run would add another handler to each tab button, and one press would then select
    // twice.
    if (initialized_) return;
    initialized_ = true;
    if (scroller) scroller->dataSource = this;
    // Records already handed over through Load are kept, and the assets are not read.
    if (records_.empty())
        Load(Engine::Assets::LoadAll<Data::AnimalBookItemData>(Data::AnimalBookItemData::kFolder,
                                                               &Data::AnimalBookItemData::Parse));
    const std::pair<Button*, Tab> tabs[] = {
        {normalButton, Tab::Normal}, {rareButton, Tab::Rare}, {legendButton, Tab::Legend}};
    // The handler keeps its own copy of the tab, because `tab` refers to a local array that is
    // gone by the time a button is pressed.
    for (const auto& [button, tab] : tabs)
        if (button) button->pointerDown.Add([this, selected = tab] { OnTabSelected(selected); });
}

// Call it before the first Show: `data` is refilled only when a tab is chosen, and the formula
// check runs once.
void AnimalBookPopup::Load(std::vector<Data::AnimalBookItemData> records) {
    records_ = std::move(records);
    normalData.clear();
    rareData.clear();
    legendData.clear();
    // The loop goes by reference, so the addresses taken are those of the elements in records_ and
    // not of passing copies.
    for (const Data::AnimalBookItemData& record : records_) {
        switch (record.type) {
            case Data::FormulaType::Normal:
                normalData.push_back(&record);
                break;
            case Data::FormulaType::Rare:
                rareData.push_back(&record);
                break;
            case Data::FormulaType::Legendary:
                legendData.push_back(&record);
                break;
        }
    }
}

// Removes only the pointers from the tab lists; records_ keeps its elements, so the remaining
// pointers stay valid. It has to run before a tab is chosen, since OnTabSelected copies the list
// into `data`.
void AnimalBookPopup::DropRecordsWithoutFormula() {
    formulasChecked_ = true;
    for (auto* list : {&normalData, &rareData, &legendData})
        std::erase_if(*list, [](const Data::AnimalBookItemData* record) {
            if (record->formulaData()) return false;
            Engine::Log::Warning("animal book: ", record->animalName, " names the formula \"",
                                 record->formulaName, "\", which is not loaded; the animal is left out");
            return true;
        });
}

void AnimalBookPopup::Show() {
    if (!formulasChecked_) DropRecordsWithoutFormula();
    Activate();
    // The first opening selects a tab, which fills `data`; later openings keep the tab and only
    // redraw its rows.
    if (currentTab == Tab::None)
        OnTabSelected(Tab::Normal);
    else
        Reload();
}

void AnimalBookPopup::Hide() {
    AnalyticsController::SendUiInteractionEvent("click", "close.button",
                                                "ui.canvas/popup.animals.book/main/content/close.button");
    Deactivate();
}

void AnimalBookPopup::OnTabSelected(Tab tab) {
    // Pressing the open tab again neither throws the list back to its top nor reports a click. The
    // first Show also comes through here, so it reports button.normal.
    if (tab == currentTab) return;
    currentTab = tab;
    // The namespace is spelled out because the member Show() hides the free function of that name.
    for (Node* highlight : {normalSelected, rareSelected, legendSelected}) Tavorin::Show(highlight, false);
    switch (tab) {
        case Tab::Normal:
            data = normalData;
            Tavorin::Show(normalSelected, true);
            AnalyticsController::SendUiInteractionEvent(
                "click", "button.normal", "ui.canvas/popup.animals.book/main/content/buttons/button.normal");
            break;
        case Tab::Rare:
            data = rareData;
            Tavorin::Show(rareSelected, true);
            AnalyticsController::SendUiInteractionEvent(
                "click", "button.rare", "ui.canvas/popup.animals.book/main/content/buttons/button.rare");
            break;
        case Tab::Legend:
            data = legendData;
            Tavorin::Show(legendSelected, true);
            AnalyticsController::SendUiInteractionEvent(
                "click", "button.legend", "ui.canvas/popup.animals.book/main/content/buttons/button.legend");
            break;
        case Tab::None:
            data.clear();
            break;
    }
    // A new tab starts at its top.
    if (scroller) scroller->Reload(false);
}

void AnimalBookPopup::Reload() {
    if (scroller) scroller->Reload(true);
}

int AnimalBookPopup::NumberOfCells() {
    return static_cast<int>(data.size());
}

float AnimalBookPopup::CellSize(int) {
    return kRowHeight;
}

// Reuses the offered cell when it carries an AnimalBookItem and builds a new row otherwise. The
// name is rewritten on each call, as a recycled row changes place: at index 3 it becomes
// "book.item.3".
Engine::GameObject* AnimalBookPopup::CellView(Engine::ScrollList& list, int index,
                                              Engine::GameObject* reusableCell) {
    Engine::GameObject* cell = reusableCell;
    if (!cell || !cell->GetComponent<AnimalBookItem>())
        cell = gameObject()->scene()->Instantiate(rowTemplate, list.content());
    auto* item = cell ? cell->GetComponent<AnimalBookItem>() : nullptr;
    if (!item) return cell;
    // Rows are named by place, so that scripts can reach the row of an animal.
    cell->name = std::string(kRowPrefab) + "." + std::to_string(index);
    if (index >= 0 && index < static_cast<int>(data.size())) item->SetData(data[static_cast<size_t>(index)]);
    return cell;
}

void AnimalBookPopup::OnShowCollectAnimalPopup(const std::string& animalName) {
    if (!popupCollectAnimal) return;
    popupCollectAnimal->animalName = animalName;
    popupCollectAnimal->Show();
}

void AnimalBookPopup::OnShowMergePopupInBook(const std::string& animalName) {
    if (!popupMergeInBook) return;
    popupMergeInBook->animalName = animalName;
    popupMergeInBook->Show();
}

void AnimalBookPopup::OnReloadAnimalBook() {
    Reload();
}

// Deactivates directly instead of calling Hide, which would report a press of the close button.
void AnimalBookPopup::OnCreatorState() {
    Deactivate();
}

}  // namespace Tavorin::Screens
