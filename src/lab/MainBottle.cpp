/*
 * Turns bottle presses into liquid, a verdict and finally a cell. A press starts a named delay
 * that ends in StartPouring; from then on Update adds liquid every frame until a release or the
 * full mark. IncreaseAmount gives the verdict there and either schedules ResetBottle or boils and
 * calls ActiveCell. `usedBottles`, `previousType` and the liquid's layers describe one fill and
 * must be reset together.
 */
#include "src/lab/MainBottle.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/LayeredLiquid.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/lab/Bottle.h"
#include "src/lab/BottleManager.h"
#include "src/lab/CreatedCell.h"
#include "src/lab/LabContent.h"
#include "src/lab/LevelManager.h"

namespace Tavorin::Entities {

namespace {
constexpr const char* kDelayIncreaseName = "delay_increase";
constexpr const char* kBoil = "boil";
constexpr const char* kReset = "reset_bottle";
constexpr const char* kDone = "creator_done";

void Play(Engine::ParticleSystem* particle) {
    if (particle) particle->Play();
}
void Stop(Engine::ParticleSystem* particle) {
    if (particle) particle->Stop();
}
}  // namespace

MainBottle::MainBottle(const Settings& settings)
    : liquid(settings.liquid),
      buffParticle(settings.buffParticle),
      focusParticle(settings.focusParticle),
      cell(settings.cell),
      line(settings.line),
      backButton(settings.backButton),
      planeEffect(settings.planeEffect),
      bubbleParticle(settings.bubbleParticle) {}

void MainBottle::Awake() {
    Events::BottleSelected.Add(this, &MainBottle::OnBottleSelected);
    Events::BottleDeSelected.Add(this, &MainBottle::OnBottleDeselected);
    Events::NextBottleTutorial.Add(this, &MainBottle::OnNextBottleTutorial);
    if (cell) cell->Deactivate();
    usedBottles.clear();
    if (line) line->Activate();
}

// Removes the same three handlers Awake added, so the events keep no pointer to a destroyed
// bottle.
void MainBottle::OnDestroy() {
    Events::BottleSelected.Remove(this, &MainBottle::OnBottleSelected);
    Events::BottleDeSelected.Remove(this, &MainBottle::OnBottleDeselected);
    Events::NextBottleTutorial.Remove(this, &MainBottle::OnNextBottleTutorial);
}

void MainBottle::Update() {
    if (canIncrease) IncreaseAmount();
}

// Only a bottle the manager knows can refuse. Without a manager, or for a type past its list, the
// answer is true.
bool MainBottle::CanPour(BottleType type) const {
    if (!bottleManager) return true;
    const auto index = static_cast<size_t>(type);
    return index >= bottleManager->bottles.size() || bottleManager->bottles[index]->canSelect;
}

void MainBottle::OnBottleSelected(BottleType type) {
    if (!CanPour(type)) return;
    // The name lets StopPouring cancel a pending start. CanPour is asked at the press, not again
    // when the delay ends.
    Sequence(
        {Delay(kDelayIncrease), Complete([this, type] { StartPouring(type); }), Name(kDelayIncreaseName)});
}

void MainBottle::StartPouring(BottleType type) {
    if (!liquid) return;
    // Pressing the same bottle again goes on filling the top layer. Happy, Mind, Happy makes three
    // layers, but `usedBottles` holds just Happy, Mind.
    if (previousType == BottleType::None || previousType != type) {
        previousType = type;
        liquid->layers.push_back({.amount = 0, .density = 1, .color = Color::clear(), .bubblesOpacity = 1});
        liquid->UpdateLayers();
    }
    const auto index = static_cast<size_t>(type);
    if (bottleManager && index < bottleManager->bottles.size()) {
        liquid->layers.back().color = bottleManager->bottles[index]->solidColor;
        liquid->UpdateLayers();
    }
    canIncrease = true;
    if (std::find(usedBottles.begin(), usedBottles.end(), type) == usedBottles.end()) {
        usedBottles.push_back(type);
        Events::OnPartAdded(type);
    }
}

// Covers a release at either moment: during the delay it cancels the start, during pouring it
// stops the growth. Liquid already poured stays.
void MainBottle::StopPouring() {
    StopTween(kDelayIncreaseName, false);
    canIncrease = false;
}

void MainBottle::OnBottleDeselected(BottleType) {
    StopPouring();
}
void MainBottle::OnNextBottleTutorial() {
    StopPouring();
}

void MainBottle::IncreaseAmount() {
    if (!liquid || liquid->layers.empty()) return;
    const float before = liquid->level();
    // A full bottle returns here, so the verdict below is reached once per fill, on the frame that
    // crosses the mark.
    if (Reached(before, kFull)) return;
    // Uses the level before this frame's step: 0.4 puts the effect at height 1.2.
    if (planeEffect) planeEffect->SetPositionY(before * kPlaneHeight);
    liquid->layers.back().amount += kStep;
    liquid->UpdateLayers();
    const float level = liquid->level();
    Events::OnLiquidChanged(level);
    if (!Reached(level, kFull)) return;

    Data::FormulaData* formula = Managers::LevelManager::selectedFormulaData;
    if (!formula) Engine::Log::Warning("FORMULA NULL");
    Engine::Log::Info(usedBottles.size(), ":___:", formula ? formula->types.size() : 0);
    // Equality needs the same length and order: for the recipe Happy, Mind, both Mind, Happy and
    // Happy alone fail. A null formula counts as wrong, so past the failure branch `formula` is
    // not null.
    const bool correct = formula && usedBottles == formula->types;
    Events::OnFullLiquid();
    if (line) line->Deactivate();

    if (!correct) {
        canIncrease = false;
        Events::OnCreateFailed();
        Sequence({Delay(kResetDelay), Complete([this] { ResetBottle(); }), Name(kReset)});
        return;
    }
    Events::OnCorrectFormula();
    if (backButton) {
        backButton->SetInteractions(false);
        backButton->Deactivate();
    }
    // Set before boiling, because ActiveCell finds the level through this name when the boil ends.
    Managers::LevelManager::currentLevelName = formula->name;
    Play(bubbleParticle);
    liquid->turbulence1 = 0.3f;
    liquid->turbulence2 = 0.6f;
    liquid->speed = 1;
    Play(focusParticle);
    Events::OnPlaySound(SoundType::BoiledWater);
    // The value runs from 0 to 0.5, so alpha falls evenly from 1 to 0.5, passing 0.75 after two
    // seconds. The completion step then drops it to 0 as the cell appears.
    Sequence({Value(kBoilTime, 0, kBoilFade, [this](float value) { SetLiquidAlpha(1 - value); })
                  .SetEase(Engine::Ease::Linear),
              Complete([this] {
                  Events::OnStopSound(SoundType::BoiledWater);
                  Stop(bubbleParticle);
                  SetLiquidAlpha(0);
                  ActiveCell();
                  Events::OnPlaySound(SoundType::CellCreated);
              }),
              Name(kBoil)});
    // The full check at the top keeps the bottle from growing any further.
    Engine::Log::Info("canIncrease");
}

// Needs a liquid; callers check for one first.
void MainBottle::SetLiquidAlpha(float alpha) {
    liquid->alpha = alpha;
    if (planeEffect) planeEffect->SetFade(alpha);
}

void MainBottle::ActiveCell() {
    const Data::LevelData* level = Managers::LevelManager::GetCurrentLevelData();
    if (!level)
        Engine::Log::Error("MainBottle: no level named \"", Managers::LevelManager::currentLevelName, "\"");
    if (cell) {
        // A missing level falls back to the default cell model, so the round still finishes.
        cell->CreateModel(level ? level->cellModel : std::string(Data::LabContent::kCellModel));
        // Scaled to nothing before activation, so the cell does not show at full size before it
        // grows.
        cell->SetScale(0);
        cell->Activate();
        cell->Sequence({cell->Scale(kCellGrowTime, 1).SetEase(Engine::Ease::OutBack)});
    }
    Stop(focusParticle);
    Play(buffParticle);
    // The one-second delay outlasts the half-second growth, so the cell is full size when creation
    // is announced.
    Sequence({Delay(kDoneDelay), Complete([] { Events::OnCreatorDone(); }), Name(kDone)});
}

// Leaves the cell and the back button as they are; only the fill, its surface effect, the line and
// the focus particles are restored.
void MainBottle::ResetBottle() {
    StopPouring();
    if (planeEffect) planeEffect->SetPositionY(0);
    if (line) line->Activate();
    usedBottles.clear();
    Stop(focusParticle);
    if (liquid) {
        liquid->layers.clear();
        liquid->speed = 0;
        // Undoes the fade for the liquid and the surface effect alike.
        SetLiquidAlpha(1);
        liquid->turbulence1 = 0;
        liquid->turbulence2 = 0;
        liquid->UpdateLayers();
    }
    // Makes the next press open a new layer even for the same bottle; otherwise StartPouring would
    // colour the back of an empty layer list.
    previousType = BottleType::None;
}

}  // namespace Tavorin::Entities
