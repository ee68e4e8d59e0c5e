#pragma once
// The book's offer for an animal made once: grow another in the laboratory, or get the second
// copy at once for a rewarded video (a copy that only the book counts).
#include <string>

#include "src/core/Node.h"

namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Screens {

class PopupCollectAnimal : public Node {
public:
    static constexpr const char* kPlacement = "collect_1_more_animal";

    std::string animalName;
    // Set with the scene.
    Node* animalImage = nullptr;
    // The formula of animalName, found when the popup shows; null when there is none.
    Data::FormulaData* formulaData = nullptr;

    void Show();
    void OnGrowAnotherButtonClicked();
    void GetNowButtonClicked();
    void OnCloseButtonClicked();

private:
    void Collect(const std::string& name);
};

}  // namespace Tavorin::Screens
