/*
 * Runs a round of cell merging. Activate resets the state, prepares the hidden growth animation
 * and places the first cell; time and button presses then fill a bar that banks cells, and presses
 * spend them through CreateCell. OnNewCellCreated answers a merge with a cell of the next id. When
 * that id is the tree's last, FinalMerge closes the round, and after a wait EndRound clears the
 * stage, records the animal and leads to the Finish state. The flags roundOver_ and canMakeCell
 * hold back late merges, presses and video rewards.
 */
#include "src/merge/MergeManager.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "src/ads/AdManager.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/LiveOpsConfig.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/ApplicationManager.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/lab/LevelManager.h"
#include "src/lab/MergeNode.h"
#include "src/merge/DragConstraint.h"
#include "src/merge/EffectManager.h"
#include "src/merge/EffectTexts.h"
#include "src/merge/InfomationsManager.h"
#include "src/merge/MergeScreen.h"
#include "src/merge/Mergeable.h"
#include "src/progress/DataManager.h"

namespace Tavorin::Managers {

using Engine::GameObject;

namespace {

constexpr std::string_view kMissionType = "grow_cell";
constexpr std::string_view kAdNetwork = "max";
constexpr std::string_view kSkipPlacement = "grow_cell_skip_waiting";
constexpr std::string_view kSkipProgression = "skip_waiting";
constexpr float kGrowthBackgroundScale = 2.3f;
constexpr float kPulseScale = 0.9f;
constexpr float kAnimalLift = 1.5f;

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The view points into the formula's own string, so it must not be kept longer than the formula.
std::string_view NameIdOf(const Data::FormulaData* formula) {
    return formula ? std::string_view(formula->nameId) : std::string_view();
}

Engine::Transform* Child(Engine::GameObject* object, std::string_view name) {
    Engine::GameObject* child = object ? object->Find(name) : nullptr;
    return child ? child->transform() : nullptr;
}

}  // namespace

void MergeManager::Subscribe() {
    if (growButton) {
        growToken_ = growButton->pointerDown.Add([this] { OnGrowButtonClick(); });
        // Remembers which button the token belongs to, so OnDestroy unsubscribes from that one
        // even if growButton points elsewhere by then.
        subscribedButton_ = growButton;
    }
    Events::MergeTutorialFinished.Add(this, &MergeManager::OnMergeTutorialFinished);
}

void MergeManager::OnDestroy() {
    if (Button* button = subscribedButton_.Get()) button->pointerDown.Remove(growToken_);
    Events::MergeTutorialFinished.Remove(this, &MergeManager::OnMergeTutorialFinished);
    Events::NewCellCreated.Remove(this, &MergeManager::OnNewCellCreated);
    Events::AnimalInfoShowed.Remove(this, &MergeManager::OnAnimalInfoShowed);
}

void MergeManager::Activate() {
    Node::Activate();
    itemsPerIteration = 1;
    FitPlayArea();

    createdCell = 0;
    if (funFactText) funFactText->SetValue(InfomationsManager::GetCurrentFunFact());
    // Moves on only after the text above was read, so this round shows the current fact and the
    // next round the following one.
    InfomationsManager::SetCurrentFunFactIndex(InfomationsManager::CurrentFunFactIndex() + 1);

    isTutorial = LevelManager::GetCurrentLevel() == 0;
    if (makeFullButton) makeFullButton->gameObject()->SetActive(!isTutorial);

    Data::LevelData* level = LevelManager::GetCurrentLevelData();
    // Points into the level's data rather than copying it. It stays null without a level, and
    // MakeCell then makes no cells.
    mergeTree = level ? &level->mergeTree : nullptr;
    if (!level) Engine::Log::Error("MergeManager: no level named \"", LevelManager::currentLevelName, "\"");

    // Also drops the AnimalInfoShowed subscription, so it has to run before that event is added
    // further down.
    DestroyAnimGrowth();
    if (level) {
        const std::string& prefab =
            LiveOpsConfig::adbMergeGameplayExtension == 1 ? level->animGrowthNew : level->animGrowth;
        if (GameObject* growth = scene()->Instantiate(prefab, growthParent)) {
            growth->transform()->SetLocalPosition({});
            if (Engine::Transform* bg = Child(growth, "bg"))
                bg->SetLocalScale(Vector3::one() * kGrowthBackgroundScale);
            // Stays hidden during the merging; EndRound switches it on.
            growth->SetActive(false);
            animGrowth = growth;
        }
    }

    DestroyCells();
    roundOver_ = false;
    canMakeCell = true;
    currentProgress = 0;
    SetCellNumber(0);
    if (growProgress) growProgress->SetProgress(0);
    if (growButton) growButton->SetInteractions(true);
    // Comes after the tree, the tutorial flag and the cleared list are set: MakeCell takes the
    // model from the tree and the cell's name from the list's size. The sandbox starts with an
    // empty stage.
    if (!ApplicationManager::isSandbox) CreateCell(true);

    // Removed first, so that a round started twice listens once.
    Events::NewCellCreated.Remove(this, &MergeManager::OnNewCellCreated);
    Events::NewCellCreated.Add(this, &MergeManager::OnNewCellCreated);
    Events::AnimalInfoShowed.Remove(this, &MergeManager::OnAnimalInfoShowed);
    Events::AnimalInfoShowed.Add(this, &MergeManager::OnAnimalInfoShowed);

    if (loadingInterTitle) loadingInterTitle->SetValue(LiveOpsConfig::adBreakIntTitle);
    if (loadingInterSubtitle) loadingInterSubtitle->SetValue(LiveOpsConfig::adBreakIntSubtitle);

    AnalyticsController::SendMissionStartedEvent(kMissionType, LevelManager::currentLevelName,
                                                 NameIdOf(LevelManager::GetCurrentFormulaData()), false);
}

void MergeManager::Deactivate() {
    Node::Deactivate();
    // AnimalInfoShowed stays subscribed, since it moves the growth animation, which EndRound shows
    // only after this call.
    Events::NewCellCreated.Remove(this, &MergeManager::OnNewCellCreated);
}

void MergeManager::FitPlayArea() {
    if (!constrainCollider) return;
    const Vector2 screen = Engine::RawInput::screenSize;
    if (screen.y <= 0) return;
    // The width follows the screen's aspect ratio: kPlayAreaWidth at kReferenceAspect, half of
    // that at half the aspect. The height is left as it is.
    constrainCollider->size.x = static_cast<float>(screen.x / screen.y * kPlayAreaWidth / kReferenceAspect);
}

void MergeManager::Update() {
    UpdateProgress();
}

void MergeManager::UpdateProgress() {
    // A full bank stops the clock as well, so no progress gathers until a cell is spent.
    if (!canMakeCell || isTutorial || cellNumber >= kMaxBankedCells) return;
    currentProgress += Engine::Time::deltaTime / kBankSeconds;
    if (currentProgress < 1) {
        if (growProgress) growProgress->SetProgress(currentProgress);
        return;
    }
    // Whatever runs over 1 is dropped, so even a very long frame banks a single cell.
    currentProgress = 0;
    SetCellNumber(cellNumber + 1);
    // With the bank full the bar is drawn full although currentProgress is 0; it shows real
    // progress again once a cell is spent and time counts on.
    if (growProgress) growProgress->SetProgress(cellNumber >= kMaxBankedCells ? 1 : 0);
}

void MergeManager::SetCellNumber(int number) {
    cellNumber = number;
    if (cellNumberText) cellNumberText->SetValue(std::to_string(cellNumber));
}

void MergeManager::OnGrowButtonClick() {
    // Takes a second pass only when a press overfills the bar. Say the bank is empty, the bar is
    // at 0.9 and a press adds 0.2: the bar resets, the bank goes to 1, the second pass finds that
    // cell and leaves the loop, and the bank ends at 0 with a cell made.
    for (;;) {
        Events::OnPlaySound(SoundType::ButtonClicked);
        if (!canMakeCell) return;
        if (cellNumber > 0) break;
        currentProgress += kPressProgress;
        if (currentProgress <= 1) {
            if (growProgress) growProgress->SetProgress(currentProgress);
            return;
        }
        // The press that overfills the bar banks a cell and spends it at once.
        currentProgress = 0;
        SetCellNumber(cellNumber + 1);
        if (growProgress) growProgress->SetProgress(0);
    }
    if (scaleable) {
        // Quick presses would otherwise leave two pulses working on the same scale.
        scaleable->StopTween("scaleable", false);
        scaleable->Sequence(
            {scaleable->Scale(0.15f, kPulseScale), scaleable->Scale(0.1f, 1), scaleable->Name("scaleable")});
    }
    SetCellNumber(cellNumber - 1);
    if (ApplicationManager::isSandbox)
        StartRoutine(SpawnBurst());
    else
        CreateCell(false);
}

// A single banked cell pays for the whole burst, which is spread over time by the wait between
// spawns.
Engine::Routine MergeManager::SpawnBurst() {
    for (int i = 0; i < kSandboxSpawnCount; ++i) {
        CreateCell(false);
        co_await Engine::WaitForSeconds(kSandboxSpawnInterval);
    }
}

Vector3 MergeManager::FindFreeSpot() const {
    // Unbounded redrawing could hang on a full play area. After kFreeSpotDraws draws the least
    // crowded one is used, and the physics pushes the new cell and its neighbours apart.
    const Engine::LayerMask cells = Engine::LayerMask{1} << Entities::Mergeable::Layer();
    const Vector3 scale = transform()->lossyScale();
    // Spots are drawn in this node's local space but the physics query works in world space, so
    // the point is transformed and the radius scaled. Taking the larger axis keeps the circle big
    // enough under uneven scaling.
    const float radius = kFreeRadius * std::max(scale.x, scale.y);
    Vector3 best;
    size_t bestCount = SIZE_MAX;
    for (int draw = 0; draw < kFreeSpotDraws; ++draw) {
        const Vector3 spot{Engine::Random::Range(kSpawnMinX, kSpawnMaxX),
                           Engine::Random::Range(kSpawnMinY, kSpawnMaxY), 0};
        const size_t count =
            Engine::Physics::OverlapCircle(transform()->TransformPoint(spot).xy(), radius, cells).size();
        if (count == 0) return spot;
        // Strictly less, so the earliest of equally crowded spots wins: counts of 3, 1, 2 and 1
        // give the second draw.
        if (count < bestCount) {
            bestCount = count;
            best = spot;
        }
    }
    return best;
}

// Returns null when the tree has no model for `id` or the template yields no cell. `position` is
// local to this node, and adding the cell to mergeables is left to the caller.
Entities::Mergeable* MergeManager::MakeCell(int id, Vector3 position) {
    const std::string* model = mergeTree ? mergeTree->GetById(id) : nullptr;
    if (!model) return nullptr;
    GameObject* object = scene()->Instantiate(mergeableTemplate, gameObject());
    auto* cell = object ? object->GetComponent<Entities::Mergeable>() : nullptr;
    if (!cell) {
        Engine::Log::Error("MergeManager: the cell template makes no cell");
        // The object exists but lacks the component; without this it would stay on the stage
        // outside mergeables, where DestroyCells can't reach it.
        if (object) scene()->Destroy(object);
        return nullptr;
    }
    // Named by their place in the round's list, so that scripts can address them.
    object->name = "cell." + std::to_string(mergeables.size());
    // The default of a fresh MergeNode, used when the model can't be made or carries no node of
    // its own.
    float size = Entities::MergeNode{}.size;
    if (GameObject* modelObject = scene()->Instantiate(*model, cell->modelParent)) {
        if (auto* node = modelObject->GetComponent<Entities::MergeNode>()) size = node->size;
    }
    cell->id = id;
    cell->constrain->box = constrainCollider;
    cell->constrain->cornerRadius = constrainCornerRadius;
    cell->SetSize(size);
    object->transform()->SetLocalPosition(position);
    return cell;
}

void MergeManager::CreateCell(bool isFirst) {
    // itemsPerIteration starts at 1 and doubles with each rewarded extension, so after two of them
    // one call makes four cells.
    for (int i = 0; i < itemsPerIteration; ++i) {
        Entities::Mergeable* cell = MakeCell(0, isFirst ? Vector3{} : FindFreeSpot());
        if (!cell) return;
        mergeables.push_back(cell);
        createdCell += 1;
        // In the tutorial the first cell made by a press locks the button until
        // OnMergeTutorialFinished unlocks it.
        if (isTutorial && !isFirst) {
            Events::OnCellCreated();
            if (growButton) growButton->SetInteractions(false);
        }
    }
    // Sent once for each completed call, with the round's running total rather than the size of
    // this batch. A failed cell returns earlier and skips it.
    Events::OnCreateCell(createdCell);
}

void MergeManager::OnNewCellCreated(Vector3 position, int id) {
    // `id` is the stage that merged, so the new cell is id + 1. The roundOver_ test drops merges
    // reported after the final one, which would otherwise end the round twice.
    if (roundOver_ || !mergeTree || !mergeTree->GetById(id + 1)) return;
    Entities::Mergeable* cell = MakeCell(id + 1, position);
    if (!cell) return;
    if (ParticleEffect* cloud = effectManager ? effectManager->GetCloud() : nullptr) {
        cloud->SetPosition(position);
        cloud->Play();
    }
    // Checked before the new cell joins the list, or it would find itself. Null entries are passed
    // over, so a stage whose cells have all gone counts as new again.
    const bool firstOfStage = std::none_of(mergeables.begin(), mergeables.end(),
                                           [&](const auto& m) { return m && m->id == id + 1; });
    if (firstOfStage && effectTexts)
        effectTexts->ShowEffect(id, position + Vector3{0, cell->sphere->radius + 0.5f, 0});
    mergeables.push_back(cell);
    // Ids count from 0: in a tree of 7 stages the last id is 6, made when cells of id 5 merge, and
    // 5 + 2 is 7.
    if (mergeTree->GetCount() == id + 2) FinalMerge();
}

void MergeManager::FinalMerge() {
    // The round is won: nothing on the stage merges, spawns, banks or skips any more, so the round
    // ends once.
    roundOver_ = true;
    canMakeCell = false;
    for (auto& cell : mergeables)
        if (cell) cell->isCollide = true;
    if (effectManager) effectManager->PlayConfetti();
    Events::OnPlaySound(SoundType::FinalMerge);
    // Timed on the object, not this node: the round ends by hiding the node.
    Engine::Tween::Sequence()
        .AppendInterval(kFinalMergeWait)
        .AppendCallback([this] { EndRound(); })
        .SetTarget(gameObject());
}

void MergeManager::EndRound() {
    DestroyCells();
    if (mergeScreen) mergeScreen->Deactivate();
    // Ends the NewCellCreated subscription too, so no merge can add cells to the cleared stage.
    Deactivate();

    GameObject* growth = animGrowth.Get();
    // Stays 0 without a growth object or clip, and the Finish state then follows without a wait
    // for the animation.
    float growthSeconds = 0;
    if (growth) {
        if (ApplicationManager::isSandbox) {
            if (Engine::Transform* bg = Child(growth, "bg")) bg->SetLocalScale(Vector3::one() * 2.2f);
            if (Engine::Transform* animal = Child(growth, "7"))
                animal->SetLocalScale(animal->localScale() * 1.5f);
            const Vector3 p = growth->transform()->localPosition();
            growth->transform()->SetLocalPosition({p.x, -0.8f, p.z});
        }
        growth->SetActive(true);
        if (auto* clip = growth->GetComponent<Engine::ClipAnimation>(); clip && !clip->ClipNames().empty())
            growthSeconds = clip->Length(clip->ClipNames().front());
    }

    Data::FormulaData* formula = LevelManager::GetCurrentFormulaData();
    // The level's name stands in when there is no formula, so the animal is still saved and
    // reported under a name.
    const std::string name = formula ? formula->name : LevelManager::currentLevelName;
    // Saved before it is reported, so a report never tells of an animal the garden lost.
    DataManager::AddAnimal(name);

    ProgressionAnalytics::Progression(ProgressionAnalytics::Status::Complete, "make_animal", name);
    EventLogger::LogEvent("animal_complete_" + Lower(name));
    if (formula && !formula->completeTokenAndroid.empty())
        AttributionService::TrackEvent(formula->completeTokenAndroid);
    AnalyticsController::SendMissionCompletedEvent(kMissionType, LevelManager::currentLevelName,
                                                   NameIdOf(formula), 0, false);

    Engine::Tween::Sequence()
        .AppendInterval(growthSeconds)
        .AppendCallback([this] {
            StatesManager::ChangeState(State::Finish);
            Events::OnPlaySound(SoundType::Win);
            if (effectManager) effectManager->PlayConfetti();
        })
        .SetTarget(gameObject());
}

void MergeManager::DestroyCells() {
    // Null entries belong to cells that are already gone; their slots stay in the list until the
    // clear below.
    for (auto& cell : mergeables)
        if (cell) scene()->Destroy(cell->gameObject());
    mergeables.clear();
}

void MergeManager::MakeFullCell(std::function<void()> showSuccess) {
    Events::OnPlaySound(SoundType::ButtonClicked);
    if (roundOver_) return;
    if (ApplicationManager::isSandbox) {
        OnMakeFullCell();
        return;
    }
    if (!ShowAdManager::OfferRewardedVideo()) return;
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::Show, kAdNetwork,
                                             kSkipProgression);
    // The node may be destroyed while the video plays, so the callback holds a Ref and looks it up
    // again instead of capturing `this`. It also tests roundOver_ anew, because the round may have
    // ended since the offer.
    Engine::Ref<MergeManager> self = this;
    ShowAdManager::ShowRewardedVideo(kSkipPlacement, [self, showSuccess](bool success) {
        MergeManager* manager = self.Get();
        if (!success || !manager || manager->roundOver_) return;
        if (showSuccess) showSuccess();
        // The extension doubles every later spawn instead of filling the stage.
        if (LiveOpsConfig::adbMergeGameplayExtension == 1)
            manager->itemsPerIteration *= 2;
        else
            manager->OnMakeFullCell();
        AnalyticsController::SendRewardVideoCollectEvent(kSkipPlacement, std::nullopt);
        if (manager->adManager) manager->adManager->StartCountDownInterstitial();
    });
}

void MergeManager::OnMakeFullCell() {
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::RewardReceived, kAdNetwork,
                                             kSkipProgression);
    const int stages = mergeTree ? mergeTree->GetCount() : 0;
    // Merging in pairs, the last stage takes 2^(stages - 1) cells of id 0: 64 for 7 stages, so
    // with 10 already created 54 are missing. createdCell counts merged cells as well, since their
    // worth lives on in higher stages. Zero or less adds nothing.
    const int missing = stages > 0 ? (1 << (stages - 1)) - createdCell : 0;
    for (int i = 0; i < missing; ++i) CreateCell(false);
    if (makeFullButton) makeFullButton->Deactivate();
    if (watchAdsPanel) watchAdsPanel->Deactivate();
    // Stops the button and the bank, as the stage now holds enough cells. Merges go on, because
    // they depend on roundOver_ and not on this flag.
    canMakeCell = false;
}

void MergeManager::OnAnimalInfoShowed() {
    Engine::Transform* animal = Child(animGrowth.Get(), "7");
    // Without a growth object or a child of that name there is nothing to lift.
    if (!animal) return;
    Engine::Tween::To(Engine::TweenProperty<Vector3>([animal] { return animal->localPosition(); },
                                                     [animal](Vector3 p) { animal->SetLocalPosition(p); }),
                      animal->localPosition() + Vector3{0, kAnimalLift, 0}, 1)
        .SetTarget(animal);
}

void MergeManager::DestroyAnimGrowth() {
    if (GameObject* growth = animGrowth.Get()) scene()->Destroy(growth);
    // Activate may fail to make a new growth object, so the reference is emptied here rather than
    // left on the old one.
    animGrowth.Reset();
    Events::AnimalInfoShowed.Remove(this, &MergeManager::OnAnimalInfoShowed);
}

void MergeManager::OnFunfactTextShowed() {
    // Showing a text again restarts the countdown; the earlier one would hide the new text too
    // soon.
    StopTween(kFunFactHideName, false);
    Sequence({Delay(kFunFactSeconds), Complete([this] {
                  // Looked at when the delay ends, since the text or its screen may have been
                  // hidden in the meantime.
                  if (mergeScreen && funFactText && funFactText->gameObject()->activeInHierarchy())
                      mergeScreen->HideFunFact();
              }),
              Name(kFunFactHideName)});
}

void MergeManager::OnMergeTutorialFinished() {
    if (makeFullButton) makeFullButton->Activate();
    // UpdateProgress returns early while this is set, so the bar begins to fill by itself from
    // here on.
    isTutorial = false;
    if (growButton) growButton->SetInteractions(true);
}

}  // namespace Tavorin::Managers
