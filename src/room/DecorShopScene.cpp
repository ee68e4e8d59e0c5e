/*
 * Builds the decor shop's object tree in code and wires it to the DecorShop component. The fixed
 * parts, namely the panel, the scroll list, the close button and the confirmation panel, are made
 * at once, while rows are made later, when DecorShop::CellView calls the rowTemplate stored here.
 * Each cell holds both an item face and a bonus face, so a recycled row can take entries of either
 * kind. The tree is returned inactive, and the offers button goes back to the caller without a
 * click handler.
 */
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "src/core/Button.h"
#include "src/core/Palette.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/room/CellView.h"
#include "src/room/DecorContent.h"
#include "src/room/DecorItemUI.h"
#include "src/room/DecorShop.h"
#include "src/room/NotifyBuy.h"
#include "src/room/RoomSceneParts.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Screens::Elements::DecorItemUI;
using Screens::Elements::NotifyBuy;

namespace {

constexpr float kPanelWidth = 718;
constexpr float kPanelHeight = 760;
constexpr float kTitleHeight = 76;
constexpr Vector2 kCell{212, 226};
// Leaves 14 between cells, as kRowHeight does between rows. Three cells span 2 * 226 + 212 = 664,
// which fits the row's width of 718 - 40 = 678.
constexpr float kCellStep = 226;
constexpr float kRowHeight = 240;
constexpr Vector2 kNotifySize{686, 300};

// A picture with an optional smaller one over its top.
Engine::Image* ItemPicture(UiBuilder& kit, GameObject* parent, Vector2 position, float size, Engine::Image** accent) {
    GameObject* object = kit.Object("image", parent, {0.5f, 1}, position, {size, size}, {0.5f, 1});
    Engine::Image* image = kit.Picture(object, "emoji:1FAB4");
    // A child of the picture at half its size, so it moves with it: a 128 picture gets a 64
    // accent.
    GameObject* over = kit.Object("accent", object, {0.5f, 1}, {0, 4}, {size * 0.5f, size * 0.5f}, {0.5f, 1});
    *accent = kit.Picture(over, "emoji:1F344");
    // Hidden at first, since an item may have no accent.
    over->SetActive(false);
    return image;
}

DecorItemUI* Cell(UiBuilder& kit, GameObject* row, int i) {
    // The 1 is the middle index of a row of three: cells 0, 1 and 2 are centred at -226, 0 and
    // 226.
    GameObject* cell = kit.Object("cell." + std::to_string(i), row, {0.5f, 0.5f}, {(i - 1) * kCellStep, 0}, kCell);
    // Takes the touches a locked item's button lets through.
    kit.Picture(cell, "white-square", Color::clear(), true);
    auto* ui = cell->AddComponent<DecorItemUI>();

    GameObject* item = kit.Object("item", cell, {0.5f, 0.5f}, {0, 0}, kCell);
    kit.Picture(item, "rounded-panel", Palette::kWell, true);
    ui->button = kit.PressButton(item, 0.95);
    // The button is itself the node of the whole item face, so showing or hiding `item` acts on
    // the button too. The bonus face is set up the same way.
    ui->item = ui->button;
    ui->image = ItemPicture(kit, item, {0, -22}, 128, &ui->accent);
    // Price and lock share the strip at the bottom of the face, so only one of them should be
    // visible at a time.
    GameObject* price = kit.Object("price", item, {0.5f, 0}, {0, 14}, {190, 52}, {0.5f, 0});
    kit.Picture(kit.Object("coin", price, {0, 0.5f}, {26, 0}, {40, 40}), "emoji:1FA99");
    GameObject* amount = kit.Object("text", price, {0, 0.5f}, {52, 0}, {132, 52}, {0, 0.5f});
    kit.Words(amount, "0", 30, true, Palette::kText, Engine::TextAnchor::MiddleLeft, false);
    ui->text = amount->AddComponent<Text>();
    ui->priceLabel = price->AddComponent<Node>();
    // The lock sits left of the words, outside their box.
    GameObject* lock = kit.Object("lock", item, {0.5f, 0}, {18, 14}, {150, 52}, {0.5f, 0});
    kit.Words(lock, "", 24, true, Palette::kSubtleText, Engine::TextAnchor::MiddleCenter, false);
    kit.Picture(kit.Object("icon", lock, {0, 0.5f}, {-20, 0}, {34, 34}), "emoji:1F512");
    ui->lockText = lock->AddComponent<Text>();

    GameObject* bonus = kit.Object("bonus", cell, {0.5f, 0.5f}, {0, 0}, kCell);
    ui->bonusButton = kit.TextButton(bonus, Strings::Get("THREE_DECOR_ITEMS"), 24, Palette::kVideo);
    // Moves the button's own label to the bottom edge to make room for the icon. It is found by
    // the name "text", which TextButton must keep giving it.
    bonus->Find("text")->rectTransform()->Place({0.5f, 0}, {0, 16}, {kCell.x - 20, 60}, {0.5f, 0});
    kit.Picture(kit.Object("icon", bonus, {0.5f, 1}, {0, -26}, {110, 110}, {0.5f, 1}), "emoji:1F4FA");
    kit.Picture(kit.Object("sparkle", bonus, {1, 1}, {-30, -24}, {48, 48}), "emoji:2728");
    ui->bonus = ui->bonusButton;

    // Hangs from the cell and not from a face, so it is switched separately from both.
    GameObject* badge = kit.Object("new", cell, {0, 1}, {8, -8}, {116, 36}, {0, 1});
    kit.Picture(badge, UiBuilder::Pill({116, 36}), Palette::kNotification);
    kit.Words(kit.Object("text", badge, {0.5f, 0.5f}, {0, 0}, {104, 32}), Strings::Get("SHOP_NEW"), 20, true,
              Color::white(), Engine::TextAnchor::MiddleCenter, false);
    ui->newNode = badge->AddComponent<Node>();
    return ui;
}

GameObject* Row(UiBuilder& kit, GameObject* parent, int perRow) {
    GameObject* row = kit.Object("row", parent, {0.5f, 1}, {0, 0}, {kPanelWidth - 40, kRowHeight}, {0.5f, 1});
    auto* view = row->AddComponent<Data::CellView>();
    // Cells are stored from left to right. Their number has to equal numberOfCellsPerRow, because
    // DecorShop::CellView moves on by that many entries for each row.
    for (int i = 0; i < perRow; ++i) view->rowCellViews.push_back(Cell(kit, row, i));
    return row;
}

NotifyBuy* Confirmation(UiBuilder& kit, GameObject* root) {
    // Placed under the root and not in the grid's panel, which is hidden while this one is open.
    GameObject* panel = kit.Panel("notify.buy", root, {0.5f, 0}, {0, Layout::kMargin}, kNotifySize, {0.5f, 0});
    auto* notify = panel->AddComponent<NotifyBuy>();
    GameObject* well = kit.Object("preview", panel, {0, 0.5f}, {Layout::kMargin + 110, 0}, {220, 220});
    kit.Picture(well, "rounded-panel", Palette::kWell);
    notify->previewImage = ItemPicture(kit, well, {0, -30}, 160, &notify->previewAccent);

    constexpr float kRight = 232;  // the centre of the right part, from the panel's centre
    GameObject* price = kit.Object("price", panel, {0.5f, 1}, {kRight - 120, -40}, {380, 80}, {0.5f, 1});
    kit.Picture(kit.Object("coin", price, {0, 0.5f}, {110, 0}, {64, 64}), "emoji:1FA99");
    GameObject* amount = kit.Object("text", price, {0, 0.5f}, {152, 0}, {200, 80}, {0, 0.5f});
    kit.Words(amount, "0", 48, true, Palette::kText, Engine::TextAnchor::MiddleLeft, false);
    notify->text = amount->AddComponent<Text>();

    constexpr Vector2 kButton{186, 104};
    // Cancel is centred at 232 - 220 = 12 and buy at 232 - 14 = 218. At a width of 186 that leaves
    // a gap of 20 between them.
    GameObject* cancel = kit.Object("button.cancel", panel, {0.5f, 0}, {kRight - 220, 40}, kButton, {0.5f, 0});
    notify->cancel = kit.TextButton(cancel, Strings::Get("CANCEL"), 30, Palette::kSecondary);
    GameObject* buy = kit.Object("button.buy", panel, {0.5f, 0}, {kRight - 14, 40}, kButton, {0.5f, 0});
    notify->buy = kit.TextButton(buy, Strings::Get("BUY"), 34, Palette::kMain);
    kit.FollowInteractions(notify->buy, kButton);
    // Stays hidden until DecorShop::ShowInfo opens it.
    panel->SetActive(false);
    return notify;
}

}  // namespace

DecorShop* BuildDecorShop(UiBuilder& kit, GameObject* parent, Entities::RoomView* view, Node* camera,
                          Node* roomPanel, int sortingOrder, Button*& offers) {
    GameObject* root = kit.Stretched("popup.shop", parent);
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    // Nothing under the shop takes a touch: the garden stays still while it is open.
    kit.Picture(root, "white-square", Color::clear(), true);
    auto* shop = root->AddComponent<DecorShop>();
    // DecorShop::Init gives up without a room view, so it is set as part of the build.
    shop->roomView = view;
    shop->mainCamera = camera;
    shop->roomPanel = roomPanel;
    // Sprites are looked up once here; Init later finds them by type and copies the pointers into
    // its entries.
    for (const Entities::DecorEntry& entry : Entities::DecorContent::Items())
        shop->allData.push_back({Entities::DecorTypeName(entry.type), entry.type, Engine::Sprites::Get(entry.sprite),
                                 entry.accent ? Engine::Sprites::Get(entry.accent) : nullptr});

    GameObject* panel = kit.Panel("panel", root, {0.5f, 0}, {0, Layout::kMargin / 2}, {kPanelWidth, kPanelHeight},
                                  {0.5f, 0});
    GameObject* strip = kit.Object("title", panel, {0.5f, 1}, {0, -12}, {kPanelWidth - 24, kTitleHeight}, {0.5f, 1});
    kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
    kit.Words(kit.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {kPanelWidth - 300, kTitleHeight}),
              Strings::Get("DECOR_SHOP"), 36, true, Color::white());
    GameObject* gift = kit.Object("button.offers", panel, {0, 1}, {8, 8}, {Layout::kTouch, Layout::kTouch}, {0, 1});
    offers = kit.IconButton(gift, "emoji:1F381", 60, Palette::kMainButton);

    // The list starts 76 + 28 = 104 below the panel's top and is 760 - 76 - 52 = 632 high, which
    // leaves 24 free at the bottom.
    GameObject* list = kit.Object("list", panel, {0.5f, 1}, {0, -(kTitleHeight + 28)},
                                  {kPanelWidth - 40, kPanelHeight - kTitleHeight - 52}, {0.5f, 1});
    // Drags between the cells scroll too.
    kit.Picture(list, "white-square", Color::clear(), true);
    shop->scrollList = list->AddComponent<Engine::ScrollList>();
    shop->scrollList->paddingTop = 4;
    shop->scrollList->paddingBottom = 12;
    // The same height Row gives its object; if the two differed, rows would overlap or drift
    // apart.
    shop->size = kRowHeight;
    // Runs long after this function has returned, so it makes its own builder and does not hold on
    // to `kit`. The scene is held by reference and must outlive the shop. The row length is copied
    // now: changing numberOfCellsPerRow afterwards would not change the rows built.
    shop->rowTemplate = [&scene = kit.scene, perRow = shop->numberOfCellsPerRow](GameObject* content) {
        UiBuilder builder{scene};
        return Row(builder, content, perRow);
    };

    // Sits above the panel's top right corner, outside the panel: its right edge is at 718 / 2 - 4
    // = 355 from the centre.
    GameObject* close = kit.Object("Close Button", root, {0.5f, 0},
                                   {kPanelWidth / 2 - 4, Layout::kMargin / 2 + kPanelHeight + 4},
                                   {Layout::kTouch, Layout::kTouch}, {1, 1});
    Button* closeButton = CloseButtonFace(kit, close);
    // The plain pointer is enough because the button belongs to the shop's own tree.
    closeButton->pointerClick.Add([shop] { shop->OnCloseButtonClicked(); });

    // The close button is listed on its own because hiding the panel would not hide it.
    shop->grid = {panel->AddComponent<Node>(), closeButton};
    shop->notifyBuy = Confirmation(kit, root);
    root->SetActive(false);
    return shop;
}

}  // namespace Tavorin
