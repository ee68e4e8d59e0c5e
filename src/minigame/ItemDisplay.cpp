/*
 * Shows one item on the board and carries it through a press: down selects it, drag moves it, up
 * settles it or sends it back. While it is held the picture follows the finger freely, but
 * currentCell and the board's slots change only when the finger enters an empty cell. Held names
 * the item between press and release, and drag or release calls on another item are ignored. A
 * release normally ends in Board::Check for the cell the item has reached.
 */
#include "src/minigame/ItemDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Scene.h"
#include "engine/core/TestReset.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "src/core/Palette.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/TransformTweens.h"

namespace MiniGame::Scripts {

namespace {
// The item is drawn at this scale on the board; the win grows the formula to full size.
constexpr float kBoardScale = 0.45f;
constexpr float kPictureSize = 1.7f;
// Measured before the board scale: 2.05 * 0.45 is about 0.92, which leaves a narrow gap between
// tiles when cells are 1 unit apart.
constexpr float kTileSize = 2.05f;
constexpr int kItemOrder = 1;
// High enough that the held item's picture at 50 and its tile at 49 both pass over the resting
// items at 1.
constexpr int kHeldOrder = 50;

}  // namespace

Engine::GameObject* ItemDisplay::CreateTemplate(Engine::Scene& scene, Engine::GameObject* parent) {
    Engine::GameObject* root = scene.CreateObject("item", parent);
    root->transform()->SetLocalScale(Vector3::one() * kBoardScale);
    // The collider sits on the root beside ItemDisplay, because DragHandler looks for the pointer
    // handlers on the collider's own object.
    auto* collider = root->AddComponent<Engine::CircleCollider2D>();
    collider->radius = kTileSize / 2;
    Engine::GameObject* tile = scene.CreateObject("tile", root);
    tile->transform()->SetLocalPosition({0, 0, 0.01f});
    auto* tileView = tile->AddComponent<Engine::SpriteRenderer>();
    tileView->sprite = Engine::Sprites::Get("rounded-panel");
    tileView->color = Tavorin::Palette::kPanel.WithAlpha(0.85f);
    tileView->SetSize({kTileSize, kTileSize});
    tileView->sortingOrder = kItemOrder - 1;
    Engine::GameObject* picture = scene.CreateObject("picture", root);
    auto* display = root->AddComponent<ItemDisplay>();
    display->sr = picture->AddComponent<Engine::SpriteRenderer>();
    display->sr->SetSize({kPictureSize, kPictureSize});
    display->sr->sortingOrder = kItemOrder;
    return root;
}

void ItemDisplay::Init(int x, int y, const Item* newItem) {
    // currentCell is the cell the item occupies now; oldPos is the one a refused release goes back
    // to.
    currentCell = oldPos = {static_cast<float>(x), static_cast<float>(y)};
    item = newItem;
    if (sr) sr->sprite = newItem ? newItem->sprite : nullptr;
    const Vector2 world = BoardGenerator::GetWorldPos(x, y);
    transform()->SetPosition({world.x, world.y, 0});
}

void ItemDisplay::SetOrder(int order) {
    if (sr) sr->sortingOrder = order;
    // The tile is found by the name CreateTemplate gives it and stays one order behind the
    // picture.
    if (Engine::GameObject* tile = gameObject()->Find("tile"))
        if (auto* view = tile->GetComponent<Engine::SpriteRenderer>()) view->sortingOrder = order - 1;
}

void ItemDisplay::Switch(Vector2 cell) {
    Board* board = Board::Main;
    if (!board) return;
    Board::Slot* from = board->GetSlot(currentCell);
    Board::Slot* to = board->GetSlot(cell);
    // With either slot missing nothing changes, so currentCell keeps naming the cell the item is
    // in.
    if (!from || !to) return;
    from->SwitchTo(*to);
    currentCell = cell;
}

// Ties the item to one goal: while the lock is set, a release in a cell other than targetCell
// sends it back to oldPos.
void ItemDisplay::LockTarget(Vector2 cell) {
    targetCell = cell;
    IsLockTarget = true;
}

Engine::TweenHandle ItemDisplay::MoveTo(Vector2 world, float seconds) {
    return Engine::Tween::To(PositionOf(transform()), Vector3{world.x, world.y, 0}, seconds).SetTarget(this);
}

Engine::TweenHandle ItemDisplay::ShakeScale(float seconds, float strength) {
    Engine::Transform* t = transform();
    // The strength is relative to the board scale: 0.2 becomes a shake of 0.09 around a scale of
    // 0.45.
    return Engine::Tween::Shake(ScaleOf(t), seconds, Vector3::one() * strength * kBoardScale, 10, 90, true)
        .SetTarget(this);
}

// Ends scale shakes as well as moves, since MoveTo, ShakeScale and the entry jump all name this
// item as their target.
void ItemDisplay::StopMoving() {
    Engine::TweenManager::KillByTarget(this);
}

bool ItemDisplay::TakesInput() const {
    return !Disable && Board::Main && Board::Main->AcceptsInput();
}

void ItemDisplay::Select() {
    GlobalItem = this;
    Held = this;
    SetOrder(kHeldOrder);
    Engine::Log::Info("Select ", item ? item->name : std::string("(none)"), " at (", currentCell.x, ", ",
                      currentCell.y, ")");
}

void ItemDisplay::OnPointerDown() {
    if (!TakesInput()) return;
    // A press takes the item out of any tween (its entry jump, a preview lean), so the picture
    // follows the finger from where it is.
    StopMoving();
    Select();
    Board::Main->PlayClick();
}

void ItemDisplay::OnDrag() {
    if (Held.Get() != this || !TakesInput()) return;
    Board* board = Board::Main;
    const Vector2 pointer = BoardGenerator::GetMousePos();
    const Vector2 cell = BoardGenerator::GetCell(pointer);
    // The bounds test comes first because the slot is then used without a null test. Over an
    // occupied cell nothing switches, so currentCell stays the last empty cell entered and a
    // release there settles the item in that one.
    if (board->CheckInSideBoard(cell) && !BoardGenerator::SameCell(cell, currentCell) &&
        !board->GetSlot(cell)->HaveItem()) {
        Switch(cell);
        board->GetPreview(cell);
    }
    // Runs even when the cell did not change, so the picture follows the pointer over occupied
    // cells and off the board.
    transform()->SetPosition({pointer.x, pointer.y, 0});
}

void ItemDisplay::OnPointerUp() {
    if (Held.Get() != this) return;
    // Cleared before the input test, so the hold ends even when the board has stopped taking
    // input.
    Held.Reset();
    SetOrder(kItemOrder);
    if (!TakesInput()) {
        // Input closed under the finger (the board was won): the item goes back to its cell.
        if (!merging) MoveTo(BoardGenerator::GetWorldPos(currentCell), kReleaseSeconds);
        return;
    }
    UnSelect();
}

void ItemDisplay::UnSelect() {
    Board* board = Board::Main;
    const Vector2 cell = currentCell;
    if (IsLockTarget && !BoardGenerator::SameCell(cell, targetCell)) {
        // Back to where the step started, cell and picture alike, so the slot and the picture
        // never part.
        Board::Slot* home = board->GetSlot(oldPos);
        // The starting cell is taken back only if it is empty or still holds this item. Otherwise
        // currentCell stays as it is, and the move below goes there instead.
        if (home && (!home->HaveItem() || home->itemDisplay == this)) Switch(oldPos);
        MoveTo(BoardGenerator::GetWorldPos(currentCell), kReturnSeconds);
        // The lock stays set, so the next attempt is held to the same target cell.
        return;
    }
    MoveTo(BoardGenerator::GetWorldPos(cell), kReleaseSeconds);
    board->Check(cell);
    // Lifted only after Check has seen the release, so a locked step ends with a release in its
    // target cell.
    IsLockTarget = false;
    GlobalItem.Reset();
}

void ItemDisplay::ResetForTests() {
    GlobalItem.Reset();
    Held.Reset();
}

namespace {
const Engine::TestReset testReset{"MiniGame::ItemDisplay", &ItemDisplay::ResetForTests};
}  // namespace

}  // namespace MiniGame::Scripts
