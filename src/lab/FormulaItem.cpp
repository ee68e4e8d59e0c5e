/*
 * Draws one recipe and handles its selection, which lives in LevelManager and is shared by the
 * items. SetData fills the picture, slots and tick and subscribes the item to the click event;
 * OnFormulaClicked then stores the selection and announces it, and the other items drop their
 * ticks in response.
 */
#include "src/lab/FormulaItem.h"

#include "engine/core/Log.h"
#include "src/core/Events.h"
#include "src/lab/FormulaData.h"
#include "src/tutorial/TutorialsManager.h"
#include "src/lab/LevelManager.h"

namespace Tavorin::Screens::Elements {

using Managers::LevelManager;

const Engine::Sprite* FormulaItem::IconOf(BottleType type) const {
    switch (type) {
        case BottleType::Happy:
            return happySprite;
        case BottleType::Mind:
            return mindSprite;
        case BottleType::Strength:
            return strengthSprite;
        case BottleType::Lovely:
            return lovelySprite;
        case BottleType::None:
            break;
    }
    return nullptr;
}

void FormulaItem::SetData(Data::FormulaData* formula) {
    formulaData = formula;
    // SetData may run many times on one item, so the flag keeps it to a single handler, which
    // OnDestroy removes.
    if (!subscribed_) {
        Events::FormulaItemClicked.Add(this, &FormulaItem::OnFormulaItemClicked);
        subscribed_ = true;
    }
    if (!formula) return;
    const bool made = formula->IsMergeDone();
    if (animalImage) animalImage->SetSprite(made ? formula->image : LevelManager::lockAnimalSprite, false);
    if (hightLight) hightLight->gameObject()->SetActive(!made);
    for (Node* item : solidItems) item->Deactivate();
    for (Node* plus : pluses) plus->Deactivate();
    if (selected) selected->gameObject()->SetActive(LevelManager::selectedFormulaData == formula);
    for (size_t i = 0; i < formula->types.size() && i < solidItems.size(); ++i) {
        solidItems[i]->SetSprite(IconOf(formula->types[i]), false);
        solidItems[i]->Activate();
        // A plus appears only when the slot to its right is filled: three bottles light slots 0 to
        // 2 and pluses 0 and 1.
        if (i > 0 && i - 1 < pluses.size()) pluses[i - 1]->Activate();
    }
    if (Managers::TutorialsManager::IsTutorialEnabled()) {
        Engine::Log::Info("This is tutorial level");
        LevelManager::selectedFormulaData = formula;
    }
}

void FormulaItem::OnFormulaClicked() {
    const int level = LevelManager::GetCurrentLevel();
    // With the tutorial on, level 0 still accepts taps; level 1 ignores them either way.
    if (level == 1 || (level == 0 && !Managers::TutorialsManager::IsTutorialEnabled()) || !formulaData) return;
    if (selected) selected->Activate();
    LevelManager::selectedFormulaData = formulaData;
    Events::OnFormulaItemClicked(formulaData);
}

void FormulaItem::OnFormulaItemClicked(Data::FormulaData* formula) {
    // Compares formulas, not items, so two items showing the same formula both keep their ticks.
    if (selected && formula != formulaData) selected->Deactivate();
}

void FormulaItem::OnDestroy() {
    if (subscribed_) Events::FormulaItemClicked.Remove(this, &FormulaItem::OnFormulaItemClicked);
}

}  // namespace Tavorin::Screens::Elements
