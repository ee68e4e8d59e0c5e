/*
 * Hides every picture, its parent and every plus sign, then shows as many as the recipe needs, so
 * nothing of a longer earlier recipe remains.
 */
#include "src/lab/TutorialFormulaPanel.h"

#include "src/lab/FormulaData.h"

namespace Tavorin::Entities {

void TutorialFormulaPanel::SetData(const Data::FormulaData& formula) {
    for (Node* image : formulaImages) {
        image->Deactivate();
        if (Node* parent = image->GetParent()) parent->Deactivate();
    }
    for (Node* plus : plusImage) plus->Deactivate();
    for (size_t i = 0; i < formula.types.size() && i < formulaImages.size(); ++i) {
        // A plus precedes each picture but the first, so three bottles show two.
        if (i > 0 && i - 1 < plusImage.size()) plusImage[i - 1]->Activate();
        Node* image = formulaImages[i];
        image->Activate();
        if (Node* parent = image->GetParent()) parent->Activate();
        const auto type = static_cast<size_t>(formula.types[i]);
        if (type < formulaSprite.size()) image->SetSprite(formulaSprite[type], false);
    }
}

}  // namespace Tavorin::Entities
