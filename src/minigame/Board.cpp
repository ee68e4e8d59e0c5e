/*
 * Runs the merge board: it fills a grid of slots, finds groups of equal items and turns each group
 * into the next item, a new level or the win. Check picks the group, Merge slides its members
 * together, and when the slide ends GetNext acts on what Decide returns. A newly made item is
 * checked again, so one merge can set off another. Slots and allItem both refer to the displays
 * and have to be kept in step. The grid must be set before Init, which reads its size.
 */
#include "src/minigame/Board.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TestReset.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "src/core/Events.h"
#include "src/lab/FormulaData.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/ItemDisplay.h"
#include "src/settings/SoundsManager.h"

namespace MiniGame::Scripts {

using Tavorin::Managers::SoundsManager;

namespace {
constexpr const char* kIsNewGame = "IS_NEW_GAME";
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 0.2f;
constexpr const char* kFallbackFormulaSprite = "emoji:2728";

const Vector2 kUp{0, 1}, kDown{0, -1}, kRight{1, 0}, kLeft{-1, 0};
}  // namespace

bool Board::Slot::HaveItem() const {
    return itemDisplay.Get() != nullptr;
}

const Item* Board::Slot::GetItem() const {
    ItemDisplay* display = itemDisplay.Get();
    return display ? display->item : nullptr;
}

// Swaps only the references; the displays keep their own currentCell, which the caller has to
// update.
void Board::Slot::SwitchTo(Slot& other) {
    std::swap(itemDisplay, other.itemDisplay);
}

// The reference is needed to find the entry in allItem, so it is cleared last. The display's
// object is not destroyed here.
void Board::Slot::Remove() {
    if (Main && itemDisplay) std::erase(Main->allItem, itemDisplay);
    itemDisplay.Reset();
}

void Board::Awake() {
    Main = this;
    Tavorin::Events::MusicChangeState.Add(this, &Board::OnMusicChangeState);
    // Full-screen ads bring their own sound: the board's music keeps quiet under them.
    Tavorin::Events::RewardedVideoDisplayed.Add(this, &Board::MuteMusic);
    Tavorin::Events::InterstitialShowed.Add(this, &Board::MuteMusic);
    Tavorin::Events::RewardedVideoHidden.Add(this, &Board::UnmuteMusic);
    Tavorin::Events::InterstitialClosed.Add(this, &Board::UnmuteMusic);
}

void Board::OnEnable() {
    Tavorin::Node::OnEnable();
    FitCamera();
    // An entry that was asked for or cut short while the board was hidden starts now. The flag is
    // cleared first, so it cannot run twice.
    if (entryPending_) {
        entryPending_ = false;
        StartEntry(entryWithClip_);
    }
}

void Board::FitCamera() {
    if (!GameCamera) return;
    // The whole grid fits the width on narrow phones; otherwise the height sets the view.
    constexpr float kHalfHeight = 6.8f, kHalfWidth = 3.9f;
    GameCamera->orthographic = true;
    // An aspect of 0.5 needs 3.9 / 0.5 = 7.8, which beats 6.8 and widens the view. At 0.6 the
    // width needs only 6.5, so 6.8 stays. The floor of 0.1 prevents a division by zero.
    GameCamera->orthographicSize = std::max(kHalfHeight, kHalfWidth / std::max(GameCamera->aspect(), 0.1f));
    GameCamera->transform()->SetPosition({0, 0, -10});
    GameCamera->transform()->SetEulerAngles({});
}

void Board::OnDisable() {
    Tavorin::Node::OnDisable();
    // Routines stop with the object: an entry cut short starts again when the board is shown.
    if (entryRunning_) {
        entryRunning_ = false;
        entryPending_ = true;
        ++entryToken_;
    }
    if (backgroundMusic) backgroundMusic->Stop();
}

void Board::OnDestroy() {
    Tavorin::Events::MusicChangeState.Remove(this, &Board::OnMusicChangeState);
    Tavorin::Events::RewardedVideoDisplayed.Remove(this, &Board::MuteMusic);
    Tavorin::Events::InterstitialShowed.Remove(this, &Board::MuteMusic);
    Tavorin::Events::RewardedVideoHidden.Remove(this, &Board::UnmuteMusic);
    Tavorin::Events::InterstitialClosed.Remove(this, &Board::UnmuteMusic);
    // Tweens aimed at the board would otherwise go on to call into a destroyed object.
    Engine::TweenManager::KillByTarget(this);
    // Another board may have made itself Main since; then its claim must stay.
    if (Main == this) Main = nullptr;
}

void Board::Init(BoardTable* table, Tavorin::Data::FormulaData* award) {
    // A missing key reads as 1, so the first start counts as a new game.
    IsNewGame = Engine::Prefs::GetInt(kIsNewGame, 1) == 1;
    Level = 0;
    playerSteps = table ? table->playerSteps : 1;
    awardedFormula = award;
    if (Canvas) IsNewGame ? Canvas->Activate() : Canvas->Deactivate();
    if (UigoalMinigame) IsNewGame ? UigoalMinigame->Deactivate() : UigoalMinigame->Activate();
    Main = this;
    board = table;
    // The board owns this item and formula only points at it, so that pointer is good until the
    // next Init. Without an award it still gets a name and the fallback sprite.
    formulaItem_ = std::make_unique<Item>();
    formulaItem_->name = award ? award->name : "formula";
    formulaItem_->sprite = award && award->image ? award->image : Engine::Sprites::Get(kFallbackFormulaSprite);
    formula = formulaItem_.get();
    NewGrid();
    // A new game is filled by GeneratingElement and does not read the table's cells. Only the
    // other mode goes on to the loop below.
    if (IsNewGame) {
        GeneratingElement(true);
        return;
    }
    const int columns = static_cast<int>(grid->size.x), rows = static_cast<int>(grid->size.y);
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            if (const Item* item = table ? table->Get(x, y) : nullptr) SetData(x, y, item);
    // The items are created visible, so they are hidden before the entry starts.
    HideAll();
    StartEntry(true);
}

void Board::NewGrid() {
    // Raising a negative size to 0 matters because the vectors take unsigned counts, and -1 would
    // become a huge one.
    const int columns = std::max(0, static_cast<int>(grid->size.x));
    const int rows = std::max(0, static_cast<int>(grid->size.y));
    // Indexed as slots[x][y], column first. Pointers from GetSlot die here, because every slot is
    // replaced.
    slots.assign(columns, std::vector<Slot>(rows));
    previewSlots.clear();
}

void Board::HideAll() {
    for (const auto& display : allItem)
        if (display) display->gameObject()->SetActive(false);
}

// Creates the display for an item, registers it in allItem and puts it in its slot, replacing the
// reference that was there. Returns null, with nothing registered, when the template yields no
// ItemDisplay.
ItemDisplay* Board::SetData(int x, int y, const Item* item) {
    Engine::GameObject* object = scene()->Instantiate(itemTemplate, gameObject());
    auto* display = object ? object->GetComponent<ItemDisplay>() : nullptr;
    if (!display) {
        Engine::Log::Error("Board: the item template has no ItemDisplay");
        return nullptr;
    }
    allItem.emplace_back(display);
    // Items made while a tutorial is running start out locked.
    display->Disable = board && board->tutorial && !tutorialFinished;
    display->Init(x, y, item);
    if (Slot* slot = GetSlot(x, y)) slot->itemDisplay = display;
    return display;
}

ItemDisplay* Board::SetData(Vector2 cell, const Item* item) {
    return SetData(static_cast<int>(cell.x), static_cast<int>(cell.y), item);
}

// On a board of 5 columns x may run from 0 up to, but not including, 5. The test for negative
// values must come before GetSlot's cast, which would turn -0.5 into 0.
bool Board::CheckInSideBoard(Vector2 cell) const {
    return cell.x >= 0 && cell.y >= 0 && cell.x < static_cast<float>(slots.size()) &&
           !slots.empty() && cell.y < static_cast<float>(slots[0].size());
}

Board::Slot* Board::GetSlot(int x, int y) {
    return GetSlot(Vector2{static_cast<float>(x), static_cast<float>(y)});
}

Board::Slot* Board::GetSlot(Vector2 cell) {
    if (!CheckInSideBoard(cell)) return nullptr;
    return &slots[static_cast<int>(cell.x)][static_cast<int>(cell.y)];
}

void Board::SetItem(int x, int y, ItemDisplay* display) {
    if (Slot* slot = GetSlot(x, y)) slot->itemDisplay = display;
}

void Board::SetItem(Vector2 cell, ItemDisplay* display) {
    if (Slot* slot = GetSlot(cell)) slot->itemDisplay = display;
}

void Board::Remove(int x, int y) {
    if (Slot* slot = GetSlot(x, y)) slot->Remove();
}

void Board::Remove(Vector2 cell) {
    if (Slot* slot = GetSlot(cell)) slot->Remove();
}

// Items are equal only when they are the same object, not when their names agree. A display that
// is already merging or is being held does not count as a neighbour.
bool Board::Matches(Vector2 cell, const Item* item) const {
    if (!CheckInSideBoard(cell)) return false;
    const ItemDisplay* display = slots[static_cast<int>(cell.x)][static_cast<int>(cell.y)].itemDisplay.Get();
    return display && display->item == item && !display->merging && display != ItemDisplay::Held.Get();
}

// Collects the connected slots with the same item, depth first. The order of the list matters,
// because callers keep only its first kMergeNum entries.
void Board::Visit(Vector2 cell, const Item* item, std::vector<Slot*>& list) {
    Slot* slot = GetSlot(cell);
    if (std::find(list.begin(), list.end(), slot) == list.end()) list.push_back(slot);
    std::vector<Vector2> added;
    for (Vector2 d : {kUp, kDown, kRight, kLeft}) {
        Slot* neighbour = GetSlot(cell + d);
        if (!Matches(cell + d, item) || std::find(list.begin(), list.end(), neighbour) != list.end()) continue;
        list.push_back(neighbour);
        added.push_back(d);
    }
    // Goes on only from neighbours that this call added, so no slot is expanded twice and the
    // recursion ends. Left comes before right here, unlike in the loop above, which affects who is
    // listed first.
    for (Vector2 d : {kUp, kDown, kLeft, kRight})
        if (std::find(added.begin(), added.end(), d) != added.end()) Visit(cell + d, item, list);
}

// A straight row through the cell wins over a column, and a column over any other shape. With
// equal items to the left, right and above, the result is the cell, right and left, and the one
// above is left out. The starting slot is first in every non-empty result, and the last search may
// return fewer slots than a merge needs.
std::vector<Board::Slot*> Board::FindGroup(Vector2 cell) {
    Slot* origin = GetSlot(cell);
    if (!origin || !origin->HaveItem() || origin->itemDisplay->merging) return {};
    const Item* item = origin->GetItem();
    std::vector<Slot*> row{origin};
    if (Matches(cell + kRight, item)) row.push_back(GetSlot(cell + kRight));
    if (Matches(cell + kLeft, item)) row.push_back(GetSlot(cell + kLeft));
    if (row.size() > 2) return row;
    std::vector<Slot*> column{origin};
    if (Matches(cell + kUp, item)) column.push_back(GetSlot(cell + kUp));
    if (Matches(cell + kDown, item)) column.push_back(GetSlot(cell + kDown));
    if (column.size() > 2) return column;
    std::vector<Slot*> group;
    Visit(cell, item, group);
    return group;
}

std::vector<Board::Slot*> Board::GetNeighborSorted(Vector2 cell) {
    std::vector<Slot*> group = FindGroup(cell);
    if (group.size() < kMergeNum) return {};
    group.resize(kMergeNum);
    return group;
}

void Board::GetPreview(Vector2 cell) {
    // Called again for the same cell, it leaves the running preview alone instead of restarting
    // it.
    if (BoardGenerator::SameCell(cell, CurrentCell)) return;
    Engine::Log::Info("Trigger Preview: (", cell.x, ", ", cell.y, ")");
    // The old preview must go home before the list is refilled, since the list is the only record
    // of who was moved.
    RewindPreview();
    CurrentCell = cell;
    for (Slot* slot : GetNeighborSorted(cell)) previewSlots.emplace_back(slot->itemDisplay);
    PlayPreview(cell);
}

void Board::RewindPreview() {
    for (const auto& ref : previewSlots) {
        ItemDisplay* display = ref.Get();
        if (!display || display->merging) continue;
        const Slot* slot = GetSlot(display->currentCell);
        // Sends a display back only if it still owns its slot; one that has been moved or replaced
        // since is left where it is.
        if (slot && slot->itemDisplay == display)
            display->MoveTo(BoardGenerator::GetWorldPos(display->currentCell), kPreviewSeconds);
    }
    previewSlots.clear();
}

void Board::PlayPreview(Vector2 cell) {
    if (previewSlots.empty()) return;
    // Entry 0 is the item on the target cell itself, so only the others lean towards it.
    for (size_t i = 1; i < previewSlots.size(); ++i) {
        ItemDisplay* display = previewSlots[i].Get();
        if (!display) continue;
        Vector2 d = cell - display->currentCell;
        const float length = d.Length();
        // Scaling to length 1 makes every item lean equally far. From (2, 4) towards (2, 2) the
        // difference (0, -2) becomes (0, -1), and a third of that is added. The small limit avoids
        // dividing by zero.
        d = length <= 1e-5f ? Vector2{} : d / length;
        display->MoveTo(BoardGenerator::GetWorldPos(display->currentCell) + d / 3.0f, kPreviewSeconds);
    }
}

void Board::Check(Vector2 cell) {
    std::vector<Slot*> group = FindGroup(cell);
    if (group.size() < kMergeNum) return;
    std::vector<Engine::Ref<ItemDisplay>> members;
    for (size_t i = 0; i < kMergeNum; ++i) {
        ItemDisplay* display = group[i]->itemDisplay.Get();
        // A preview or shake still running would pull against the slide to the target.
        Engine::TweenManager::KillByTarget(display);
        display->Disable = true;
        // From here on Matches and FindGroup pass over this display, so it cannot join a second
        // merge before the slide has ended.
        display->merging = true;
        members.emplace_back(display);
    }
    Merge(std::move(members), cell);
}

void Board::Merge(std::vector<Engine::Ref<ItemDisplay>> members, Vector2 cell) {
    // Read now, because the displays are destroyed by the time GetNext needs their item.
    const Item* item = members.front()->item;
    const Vector2 target = BoardGenerator::GetWorldPos(cell);
    for (size_t i = 0; i < members.size(); ++i) {
        Engine::TweenHandle move = members[i]->MoveTo(target, kMergeSeconds);
        // All slides take the same time, so only the last one carries the follow-up, which then
        // runs once for the group.
        if (i + 1 < members.size()) continue;
        move.OnComplete([this, members, cell, item] {
            for (const auto& member : members) {
                ItemDisplay* display = member.Get();
                if (!display) continue;
                Slot* slot = GetSlot(display->currentCell);
                // The slot is emptied only if it still holds this display, since another may have
                // taken the place during the slide.
                if (slot && slot->itemDisplay == display) slot->Remove();
                std::erase(allItem, member);
                scene()->Destroy(display->gameObject());
            }
            // Comes after the old displays have left their slots, because the new item goes into
            // the same grid and is checked for a further group at once.
            GetNext(cell, item);
            Play(mergeSound);
        });
    }
}

Board::Outcome Board::Decide(const Item* itemOld, const Item** next) const {
    *next = nullptr;
    const EvolutionTable* chain = nullptr;
    // The first chain containing the item decides, even if a later one lists it too.
    for (const EvolutionTable* candidate : allEvolutions)
        if (candidate && candidate->Contains(itemOld)) {
            chain = candidate;
            break;
        }
    if (!chain) return Outcome::Nothing;
    int index = -1;
    *next = chain->GetNext(itemOld, index);
    // A new game looks only at the index that GetNext reports: in a chain of 5, index 4 reaches
    // the level goal and anything else is a plain merge. Outside a new game, having no next item
    // wins, provided the index was set.
    if (IsNewGame) return index == chain->Count() - 1 ? Outcome::LevelGoal : Outcome::Merge;
    if (*next) return Outcome::Merge;
    return index != -1 ? Outcome::Win : Outcome::Nothing;
}

void Board::GetNext(Vector2 cell, const Item* itemOld) {
    const Item* next = nullptr;
    Outcome outcome = Decide(itemOld, &next);
    // The win is decided once; a second winning merge changes nothing.
    if (won_ && outcome != Outcome::Merge) outcome = Outcome::Nothing;
    switch (outcome) {
        case Outcome::Merge:
            NormalMerge(cell, next);
            break;
        case Outcome::LevelGoal:
            LevelGoal(cell, next);
            break;
        case Outcome::Win:
            Engine::Log::Info("Not found Next Item");
            won_ = true;
            WinSequence(cell);
            break;
        case Outcome::Nothing:
            if (!next) Engine::Log::Info(won_ ? "Board already won" : "Not Found Evolution Table");
            break;
    }
}

void Board::NormalMerge(Vector2 cell, const Item* next) {
    ItemDisplay* display = SetData(cell, next);
    if (!display) return;
    // Made during a tutorial it is locked like every item of a tutorial table; otherwise free.
    display->ShakeScale(kShakeSeconds, kShakeStrength);
    MakeEffect(display->transform()->position(), gameObject());
    // The new item may complete another group. The chain waits for a slide each time, so it does
    // not recurse within one call.
    Check(cell);
}

void Board::LevelGoal(Vector2 cell, const Item* next) {
    // Ends the tutorial in the table itself, so items made later by SetData are no longer locked.
    if (board) board->tutorial = nullptr;
    ++Level;
    // Set before the win sequence begins, so that GetNext drops any goal or win reached while it
    // runs.
    if (Level >= kLevels) won_ = true;
    ProgressStep();
    if (Level < kLevels)
        AdvanceLevel(cell, next);
    else
        WinSequence(cell);
}

// The setting is read for each sound, so a change applies from the next one on.
void Board::Play(Engine::AudioSource* source) const {
    if (source && SoundsManager::IsSoundEnable()) source->Play();
}

void Board::PlayClick() {
    Play(clickSound);
}
void Board::PlayPool() {
    Play(poolSound);
}
void Board::PlayWin() {
    Play(winSound);
}
void Board::PlayBackground() {
    // Music that is already playing is left to run on rather than started over.
    if (backgroundMusic && SoundsManager::IsMusicEnable() && !backgroundMusic->IsPlaying()) backgroundMusic->Play();
}

bool Board::IsShown() const {
    return gameObject()->activeInHierarchy();
}

// Silences the source without stopping it, so UnmuteMusic has nothing to restart.
void Board::MuteMusic() {
    if (backgroundMusic) backgroundMusic->SetMute(true);
}

void Board::UnmuteMusic() {
    if (backgroundMusic) backgroundMusic->SetMute(false);
}

void Board::OnMusicChangeState() {
    // A hidden board ignores the setting; OnDisable has already stopped its music.
    if (!IsShown() || !backgroundMusic) return;
    if (SoundsManager::IsMusicEnable())
        PlayBackground();
    else
        backgroundMusic->Stop();
}

namespace {
const Engine::TestReset testReset{"MiniGame::Board", &Board::ResetForTests};
}  // namespace

}  // namespace MiniGame::Scripts
