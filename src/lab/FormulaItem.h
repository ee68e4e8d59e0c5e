#pragma once
// One formula as the formula panel and the laboratory's guide show it: the animal's picture (a
// silhouette until it has been made, with a glow inviting to make it), the recipe as bottle icons
// joined by plus signs, and a tick on the selected formula.
#include <vector>

#include "src/core/Node.h"
#include "src/lab/LabTypes.h"

namespace Engine {
struct Sprite;
}
namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Screens::Elements {

class FormulaItem : public Node {
public:
    // Set with the scene.
    Node* animalImage = nullptr;
    std::vector<Node*> solidItems;  // four recipe slots
    std::vector<Node*> pluses;      // pluses[k] sits between slots k and k + 1
    Node* parentSolid = nullptr;
    const Engine::Sprite* happySprite = nullptr;
    const Engine::Sprite* mindSprite = nullptr;
    const Engine::Sprite* strengthSprite = nullptr;
    const Engine::Sprite* lovelySprite = nullptr;
    Node* hightLight = nullptr;
    Node* selected = nullptr;  // may be null

    Data::FormulaData* formulaData = nullptr;

    // Shows the formula. While the tutorial switch is on this also selects it.
    void SetData(Data::FormulaData* formula);
    // A tap: selects the formula and announces it (ignored during the first two levels' tutorial).
    void OnFormulaClicked();
    // Another item was selected: this one loses its tick.
    void OnFormulaItemClicked(Data::FormulaData* formula);

    void OnDestroy() override;

private:
    const Engine::Sprite* IconOf(BottleType type) const;
    bool subscribed_ = false;
};

}  // namespace Tavorin::Screens::Elements
