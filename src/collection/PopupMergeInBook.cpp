/*
 * Merges two copies of an animal from the book: it charges coins and energy, rewrites the saved
 * list and the garden, and shows the plain model turning into the merged one. Show finds the
 * formula and places the model, and the merge button does the rest. The payment, the list and the
 * garden are settled within that one click, while SwapModel only animates and brings up the claim
 * button at its end. Its delayed step reads data again, so data must stay valid until then.
 */
#include "src/collection/PopupMergeInBook.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Ease.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/core/Button.h"
#include "src/core/Events.h"
#include "src/core/Strings.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/merge/ParticleEffect.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/PrefKeys.h"
#include "src/room/Animal.h"
#include "src/room/OutfitData.h"
#include "src/room/Room.h"
#include "src/room/RoomContent.h"
#include "src/room/RoomView.h"

namespace Tavorin::Screens {

using Managers::DataManager;
using Managers::EnergyManager;

namespace {
// Marks an emptied slot. The entry stays in the list because the garden and the outfit files go by
// slot index, and erasing it would shift the later ones.
constexpr std::string_view kEmptySlot = "*";

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Accepts null, so a tween step whose model is missing does nothing.
void ScaleModel(Engine::GameObject* model, Engine::Vector3 scale) {
    if (model) model->transform()->SetLocalScale(scale);
}
}  // namespace

// Returns the changed slots, the merged one first. For A, B, A and the name A, slot 0 gets the
// merged suffix, slot 2 becomes "*" and the result is {0, 2}. If fewer copies are found, the list
// of slots is shorter.
std::vector<size_t> PopupMergeInBook::MergeInList(std::vector<std::string>& list, const std::string& name,
                                                  bool videoCopy) {
    std::vector<size_t> changed;
    // A video copy stands in for one of the two and has no slot in the list, so only one entry is
    // used up.
    const size_t wanted = videoCopy ? 1 : 2;
    for (size_t i = 0; i < list.size() && changed.size() < wanted; ++i) {
        if (list[i] != name) continue;
        list[i] = changed.empty() ? name + std::string(Entities::RoomContent::kMergedSuffix)
                                  : std::string(kEmptySlot);
        changed.push_back(i);
    }
    return changed;
}

// Replaces the model on show and passes out the prefab's own scale, which the growing tween needs
// as its target. On failure the scale is 1, the result is null and animalAnimation stays empty.
Engine::GameObject* PopupMergeInBook::PlaceModel(const std::string& prefab, Engine::Vector3& scale) {
    Engine::Scene& scene = *gameObject()->scene();
    if (Engine::GameObject* previous = animalAnimation.Get()) scene.Destroy(previous);
    animalAnimation.Reset();
    scale = Engine::Vector3{1, 1, 1};
    Engine::GameObject* model = scene.Instantiate(prefab, transformParent ? transformParent : gameObject());
    if (!model) return nullptr;  // reported by the scene
    scale = model->transform()->localScale();
    model->transform()->SetLocalPosition({0, 0, 0});
    model->SetActive(true);
    animalAnimation = model;
    return model;
}

void PopupMergeInBook::Show() {
    data = Managers::LevelManager::FindFormula(animalName);
    Engine::Vector3 scale;
    if (data)
        PlaceModel(data->animation, scale);
    else
        Engine::Log::Warning("book merge: no formula named \"", animalName, "\"");
    Activate();
    // Puts the controls back to how they are before a merge, since a finished merge leaves the
    // title and two buttons hidden and the claim button shown.
    Tavorin::Show(titleGroup, true);
    Tavorin::Show(buttonMerge, true);
    Tavorin::Show(buttonCancel, true);
    Tavorin::Show(buttonClaim, false);
    Tavorin::Show(notEnough, false);
    Events::OnAnimalBookShowed();
}

void PopupMergeInBook::OnMergeButtonClicked() {
    AnalyticsController::SendUiInteractionEvent(
        "click", "button.merge", "ui.canvas/popup.animals.book/popup.merge.animal/panel/button.merge");
    // Coins are tested first, so when both are short only the gold warning appears. Nothing has
    // been charged at this point.
    const char* missing = DataManager::Coin() < kCoinCost         ? "NOT_ENOUGH_GOLD"
                          : EnergyManager::Energy() < kEnergyCost ? "NOT_ENOUGH_ENERGY"
                                                                  : nullptr;
    if (missing) {
        if (notEnough) {
            // A flash of the other warning still running gives way to this one.
            notEnough->StopTween(Room::kNotEnoughTween, false);
            notEnough->SetText(Strings::Get(missing));
            Room::FlashNotEnough(notEnough);
        }
        return;
    }
    // Stands before the payment, so an animal without a formula costs nothing.
    if (!data) return;
    DataManager::SetCoin(DataManager::Coin() - kCoinCost);
    EnergyManager::SetEnergy(EnergyManager::Energy() - kEnergyCost);
    Events::OnPlaySound(SoundType::StartMergeBook);
    Tavorin::Show(titleGroup, false);
    // With the button hidden, a second press cannot pay again while the animation runs.
    Tavorin::Show(buttonMerge, false);
    Tavorin::Show(buttonCancel, false);
    Tavorin::Show(notEnough, false);
    if (mergeEffect) mergeEffect->Play();
    SwapModel();

    const std::string videoKey = PrefKeys::CollectAnimal(animalName);
    // Read before it is cleared: one merge uses up the video copy, and the next needs two listed
    // animals or another video.
    const bool videoCopy = Engine::Prefs::GetInt(videoKey, 0) == 1;
    Engine::Prefs::SetInt(videoKey, 0);
    // Changes the shared list in place. It is saved before the garden is touched, and the returned
    // slots tell RewriteGarden which places to redo.
    const std::vector<size_t> slots = MergeInList(DataManager::mergedAnimals, animalName, videoCopy);
    DataManager::SaveData();
    RewriteGarden(slots);

    Engine::Prefs::SetInt(PrefKeys::BookMerged(animalName), 1);
    ProgressionAnalytics::Progression(ProgressionAnalytics::Status::Complete,
                                      "merge_animal_book_" + Lower(animalName));
    // Comes last, so the book reloads from the finished list and prefs.
    Events::OnReloadAnimalBook();
}

// Waits, shrinks the plain model to nothing, swaps the prefab and grows the merged one with an
// overshoot. The tweens hold references and not raw pointers, as PlaceModel destroys the old model
// on the way.
void PopupMergeInBook::SwapModel() {
    Engine::Ref<Engine::GameObject> model = animalAnimation;
    const Engine::Vector3 from = model ? model->transform()->localScale() : Engine::Vector3{1, 1, 1};
    Sequence({Delay(kSwapDelay),
              Value(kSwapTime, 1, 0, [model, from](float t) { ScaleModel(model.Get(), from * t); }),
              Complete([this] {
                  Engine::Vector3 grown;
                  Engine::Ref<Engine::GameObject> merged = PlaceModel(data->mergedAnimation, grown);
                  // Set to zero at once, so the merged model is not seen at full size before its
                  // tween begins.
                  ScaleModel(merged.Get(), {0, 0, 0});
                  if (effectExplosion) effectExplosion->Play();
                  Sequence({Value(kSwapTime, 0, 1,
                                  [merged, grown](float t) { ScaleModel(merged.Get(), grown * t); })
                                .SetEase(Engine::Ease::OutBack),
                            Complete([this] {
                                // This step does not depend on the model, so the claim button
                                // appears even if the merged prefab could not be placed.
                                Events::OnPlaySound(SoundType::MergeBookComplete);
                                Tavorin::Show(buttonClaim, true);
                            })});
              })});
}

// Expects the order that MergeInList returns. For {0, 2} both places are cleared, then slot 0 gets
// the merged animal and slot 2 stays empty. Without a garden view only the outfit files are
// cleared.
void PopupMergeInBook::RewriteGarden(const std::vector<size_t>& slots) {
    Entities::RoomView* view = Entities::RoomView::instance;
    for (size_t k = 0; k < slots.size(); ++k) {
        const size_t slot = slots[k];
        if (Entities::Animal* animal = view ? view->AnimalAt(slot) : nullptr) {
            // The outfit is cleared while the animal still stands there, as the pointer must not
            // be used after its removal.
            animal->CleanOutFitData();
            view->RemoveAnimal(slot);
        } else {
            // No animal stands there (its template failed): its outfit file goes all the same.
            Data::OutfitData::Save(static_cast<int>(slot), {});
        }
        if (k == 0 && view)
            view->MakeAnimal(slot, animalName + std::string(Entities::RoomContent::kMergedSuffix));
    }
}

// Shared by cancel and claim, which differ only in what they report to analytics.
void PopupMergeInBook::Close(const char* name, const char* location) {
    AnalyticsController::SendUiInteractionEvent("click", name, location);
    Events::OnPlaySound(SoundType::ButtonClicked);
    Events::OnAnimalBookClosed();
    Deactivate();
}

void PopupMergeInBook::CloseButtonClicked() {
    Close("button.cancel", "ui.canvas/popup.animals.book/popup.merge.animal/panel/button.cancel");
}

// Claiming grants nothing by itself, because the merge was already stored when the merge button
// was pressed.
void PopupMergeInBook::OnClaimButtonClicked() {
    Close("button.claim", "ui.canvas/popup.animals.book/popup.merge.animal/panel/button.claim");
}

}  // namespace Tavorin::Screens
