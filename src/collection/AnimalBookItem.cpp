/*
 * Fills one book row from its record and answers its merge button. SetData first puts the nodes it
 * toggles into the nothing-made state, then adds what one copy, several copies or a finished merge
 * calls for, so a row can be refilled with another record. The button counts the copies again at
 * the click, so its popup fits the progress at that moment.
 */
#include "src/collection/AnimalBookItem.h"

#include "src/ads/AnalyticsController.h"
#include "src/collection/AnimalBookItemData.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/Strings.h"
#include "src/lab/FormulaData.h"

namespace Tavorin::Screens::Elements {

const std::string& AnimalBookItem::Filler() {
    // Built on the first call and shared by all rows: 53 marks of two characters each, 106 in all.
    static const std::string filler = [] {
        std::string s;
        for (int i = 0; i < kFillerMarks; ++i) s += " _";
        return s;
    }();
    return filler;
}

void AnimalBookItem::SetData(const Data::AnimalBookItemData* record) {
    data = record;
    // A null record leaves the row looking as it did, but the button then opens no popup.
    if (!record) return;
    const Data::FormulaData* formula = record->formulaData();
    const std::string name = formula ? Strings::Get(formula->nameId) : record->animalName;
    if (animalNameText) animalNameText->SetText(name + Filler());

    const Engine::Sprite* picture = record->animalSprite();
    for (Node* slot : {animal1ShadowImage, animal2ShadowImage, animal1Image, animal2Image})
        if (slot) slot->SetSprite(picture, false);
    if (mergedAnimalImageShadow)
        mergedAnimalImageShadow->SetSprite(record->mergedAnimalSpriteShadow(), false);
    if (mergedAnimalImage) mergedAnimalImage->SetSprite(record->mergeAnimalSprite(), false);

    for (Node* node : {check1Done, check2Done, animal1Image, animal2Image, mergedAnimalImage, merge1})
        Show(node, false);
    Show(mergeNotAvailable, true);
    for (Node* node : {check1, check2}) Show(node, true);
    Show(mergeButton, true);

    const int made = GetCreatedAnimalQty();
    if (made == 1) {
        Show(check1Done, true);
        Show(animal1Image, true);
        Show(mergeNotAvailable, false);
        Show(merge1, true);
    } else if (made > 1) {
        for (Node* node : {check1Done, check2Done, animal1Image, animal2Image}) Show(node, true);
        Show(mergeNotAvailable, false);
    }

    // Comes last because a merge overrides the copy count: with 0 copies left, both slots still
    // show their pictures.
    if (record->IsMerged()) {
        for (Node* node : {animal1Image, animal2Image, mergedAnimalImage}) Show(node, true);
        for (Node* node : {check1, check2}) Show(node, false);
        Show(mergeButton, false);
    }
}

int AnimalBookItem::GetCreatedAnimalQty() const {
    return data ? data->CreatedQty() : 0;
}

void AnimalBookItem::OnMergeButtonClicked() {
    AnalyticsController::SendUiInteractionEvent(
        "ui", "merge.button",
        "ui.canvas/popup.animals.book/main/content/Scroller/Container/book.item/merge.button");
    Events::OnPlaySound(SoundType::ButtonClicked);
    if (!data) return;
    // With no copy made neither branch applies, and the click only sounds and is reported.
    const int made = GetCreatedAnimalQty();
    if (made == 1)
        Events::OnShowCollectAnimalPopup(data->animalName);
    else if (made > 1)
        Events::OnShowMergePopupInBook(data->animalName);
}

}  // namespace Tavorin::Screens::Elements
