/*
 * Binds one row of cells to a slice of the shop's entries and gives each filled cell a click
 * handler that leads back to the shop.
 */
#include "src/room/CellView.h"

#include "src/room/DecorItemUI.h"
#include "src/room/DecorShop.h"

namespace Tavorin::Data {

void CellView::SetData(const std::vector<::DecorShop::Data>& data, int startingIndex, ::DecorShop& decorShop) {
    for (size_t i = 0; i < rowCellViews.size(); ++i) {
        Screens::Elements::DecorItemUI* cell = rowCellViews[i];
        if (!cell) continue;
        const size_t at = static_cast<size_t>(startingIndex) + i;
        if (startingIndex < 0 || at >= data.size()) {
            cell->Disable();
        } else if (data[at].isBonus) {
            cell->Init([&decorShop] { decorShop.ShowAds(); });
        } else {
            // The handler keeps its own copy of the entry, so a later click doesn't depend on the
            // vector; the shop is held by reference and must outlive the cell's handler.
            cell->Init(data[at], [&decorShop, entry = data[at]] { decorShop.ShowInfo(entry); });
        }
    }
}

}  // namespace Tavorin::Data
