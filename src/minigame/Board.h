#pragma once
// Plays one merge-three board: fills the grid with items, previews the group a dragged item would
// join, merges three equal touching items into the next item of their chain (cascading), and
// decides level goals and the win. Random-board mode plays three generated levels; designed-board
// mode plays the table's layout until three top items merge.
//
// The board owns every tween and routine it starts (they target the board or its children), so
// nothing of it runs on once it is destroyed.
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "src/core/Node.h"
#include "src/minigame/BoardData.h"

namespace Engine {
class AudioSource;
class Camera;
class Slider;
}  // namespace Engine
namespace Tavorin::Data {
class FormulaData;
}

namespace MiniGame::Scripts {

class BoardGenerator;
class ItemDisplay;
class SkeletalPlayAnimation;
class TutorialSystem;

class Board : public Tavorin::Entity {
public:
    struct Slot {
        Engine::Ref<ItemDisplay> itemDisplay;

        bool HaveItem() const;
        const Item* GetItem() const;
        void SwitchTo(Slot& other);
        // Leaves the object to the caller; takes the display out of the live board's list.
        void Remove();
    };

    struct AutoItem {
        int x = 0;
        int y = 0;
        int level = 0;
        bool operator==(const AutoItem&) const = default;
    };

    // What a merge leads to, once its three members have met.
    enum class Outcome { Merge, LevelGoal, Win, Nothing };

    static constexpr int kMergeNum = 3;
    static constexpr int kLevels = 3;
    static constexpr float kMergeSeconds = 0.25f;
    static constexpr float kPreviewSeconds = 0.5f;

    bool IsNewGame = true;
    static inline Board* Main = nullptr;
    BoardTable* board = nullptr;
    // The formula's picture, shown when the board is won.
    const Item* formula = nullptr;
    std::vector<const EvolutionTable*> allEvolutions;
    BoardGenerator* grid = nullptr;
    // [x][y]
    std::vector<std::vector<Slot>> slots;
    Engine::Prefab itemTemplate;
    Engine::Prefab effect;
    Engine::Prefab winText;
    Engine::Prefab growEffect;
    Engine::Prefab tutorialTemplate;
    TutorialSystem* tutorialSystem = nullptr;
    SkeletalPlayAnimation* skeletalPlayAnimation = nullptr;
    Engine::Transform* spawnPos = nullptr;
    std::function<void(Tavorin::Data::FormulaData*)> onWin;
    Tavorin::Data::FormulaData* awardedFormula = nullptr;
    std::vector<Engine::Ref<ItemDisplay>> allItem;
    Engine::AudioSource* mergeSound = nullptr;
    Engine::AudioSource* clickSound = nullptr;
    Engine::AudioSource* poolSound = nullptr;
    Engine::AudioSource* winSound = nullptr;
    Engine::AudioSource* backgroundMusic = nullptr;
    Tavorin::Node* Canvas = nullptr;
    Tavorin::Node* UigoalMinigame = nullptr;
    Engine::Camera* GameCamera = nullptr;
    bool isStart = false;
    // The tutorial has run its last step: items are no longer made locked.
    bool tutorialFinished = false;
    int playerSteps = 1;
    int Level = 0;
    Tavorin::Node* MoveIcon = nullptr;
    Engine::Slider* slider = nullptr;
    const EvolutionTable* _evolutionTable = nullptr;
    Vector2 CurrentCell;
    // The group the current preview leans; empty when none.
    std::vector<Engine::Ref<ItemDisplay>> previewSlots;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // `award` is the formula winning gives (the table's unless the creator says otherwise).
    void Init(BoardTable* table, Tavorin::Data::FormulaData* award);
    void GeneratingElement(bool isFirst);
    ItemDisplay* SetData(int x, int y, const Item* item);
    ItemDisplay* SetData(Vector2 cell, const Item* item);
    void Check(Vector2 cell);
    void GetNext(Vector2 cell, const Item* itemOld);
    void GetPreview(Vector2 cell);
    void RewindPreview();
    void PlayPreview(Vector2 cell);
    // The first three members of the group at a cell; empty when it has fewer.
    std::vector<Slot*> GetNeighborSorted(Vector2 cell);
    // The whole group at a cell, in merge order: the cell, its matching direct neighbours, then
    // cells further away.
    std::vector<Slot*> FindGroup(Vector2 cell);
    bool CheckInSideBoard(Vector2 cell) const;
    Slot& operator()(int x, int y) { return slots[x][y]; }
    Slot* GetSlot(int x, int y);
    Slot* GetSlot(Vector2 cell);
    void SetItem(int x, int y, ItemDisplay* display);
    void SetItem(Vector2 cell, ItemDisplay* display);
    void Remove(int x, int y);
    void Remove(Vector2 cell);

    // Items take input: the entry has opened it and the win has not closed it.
    bool AcceptsInput() const { return isStart && !won_; }
    // From the winning merge on, leaving the board is no longer possible.
    bool IsWon() const { return won_; }
    // What a merge of three `itemOld` would lead to (no side effects).
    Outcome Decide(const Item* itemOld, const Item** next) const;

    void PlayClick();
    void PlayPool();
    void PlayWin();
    void PlayBackground();
    // The board shown on screen; music follows the settings only then.
    bool IsShown() const;

    // The entry: every item of allItem jumps from spawnPos, spread over one second; input opens
    // at the end.
    void PlayAnimation();
    Engine::Vector3 ConvertWorldToUI(Engine::Transform* world, Engine::RectTransform* uiParent,
                                     Engine::RectTransform* uiTransform);
    static void SetRectTransform(Engine::GameObject* target, Engine::GameObject* source);

    static std::vector<AutoItem> GenerateGrid(int columns, int rows, int playerSteps, int max, int mergeNum,
                                              std::mt19937& random);
    // The fixed first level of a table with a tutorial, for a chain of `count` items.
    static std::vector<AutoItem> TutorialLayout(int count);

    static void ResetForTests() { Main = nullptr; }

private:
    void NewGrid();
    void FitCamera();
    void HideAll();
    void StartEntry(bool withClip);
    Engine::Routine EntryRoutine();
    void Merge(std::vector<Engine::Ref<ItemDisplay>> members, Vector2 cell);
    void NormalMerge(Vector2 cell, const Item* next);
    void LevelGoal(Vector2 cell, const Item* next);
    void ProgressStep();
    void AdvanceLevel(Vector2 cell, const Item* next);
    void WinSequence(Vector2 cell);
    void MakeEffect(Engine::Vector3 position, Engine::GameObject* parent);
    void Play(Engine::AudioSource* source) const;
    void OnMusicChangeState();
    void MuteMusic();
    void UnmuteMusic();
    // Matching: inside, occupied by the same item, and free to join (neither moving in a merge
    // nor under the player's finger).
    bool Matches(Vector2 cell, const Item* item) const;
    void Visit(Vector2 cell, const Item* item, std::vector<Slot*>& list);
    const EvolutionTable* PickChain(bool needsTutorialLayout);

    bool won_ = false;
    bool entryRunning_ = false;
    bool entryPending_ = false;
    bool entryWithClip_ = false;
    // Tells a clip's completion which entry it belongs to.
    int entryToken_ = 0;
    std::unique_ptr<Item> formulaItem_;
};

}  // namespace MiniGame::Scripts
