#pragma once
// A formula's recipe drawn as bottle pictures joined by plus signs, for tutorial hints.
#include <vector>

#include "src/core/Node.h"

namespace Engine {
struct Sprite;
}
namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Entities {

class TutorialFormulaPanel : public Node {
public:
    // Set with the scene.
    std::vector<Node*> formulaImages;
    // Indexed by BottleType value.
    std::vector<const Engine::Sprite*> formulaSprite;
    std::vector<Node*> plusImage;

    void SetData(const Data::FormulaData& formula);
};

}  // namespace Tavorin::Entities
