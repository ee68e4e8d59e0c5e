#pragma once
// One row of the decor shop's grid.
#include <vector>

#include "src/core/Node.h"
#include "src/room/DecorShop.h"

namespace Tavorin::Screens::Elements {
class DecorItemUI;
}

namespace Tavorin::Data {

class CellView : public Node {
public:
    // Set with the scene.
    std::vector<Screens::Elements::DecorItemUI*> rowCellViews;

    // Fills cell i from the shop's entry startingIndex + i; cells past the last entry hide.
    void SetData(const std::vector<::DecorShop::Data>& data, int startingIndex, ::DecorShop& decorShop);
};

}  // namespace Tavorin::Data
