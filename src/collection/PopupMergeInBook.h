#pragma once
// The book's merge: two copies of an animal become its grown form for coins and energy. The
// popup shows the animal, swaps it for the grown form with a burst, and rewrites the garden: the
// first copy's slot holds the grown animal, the second's is free again.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/core/Node.h"

namespace Tavorin {
class Button;
class ParticleEffect;
}  // namespace Tavorin
namespace Tavorin::Data {
class FormulaData;
}

namespace Tavorin::Screens {

class PopupMergeInBook : public Node {
public:
    static constexpr int kCoinCost = 500;
    static constexpr int kEnergyCost = 4;
    static constexpr float kSwapDelay = 0.5f;
    static constexpr float kSwapTime = 0.5f;

    std::string animalName;
    Data::FormulaData* data = nullptr;
    // Set with the scene.
    Engine::GameObject* transformParent = nullptr;
    ParticleEffect* mergeEffect = nullptr;
    ParticleEffect* effectExplosion = nullptr;
    Node* titleGroup = nullptr;
    Button* buttonMerge = nullptr;
    Button* buttonCancel = nullptr;
    Button* buttonClaim = nullptr;
    Text* notEnough = nullptr;
    // The model on show; null before the first showing.
    Engine::Ref<Engine::GameObject> animalAnimation;

    void Show();
    void OnMergeButtonClicked();
    void CloseButtonClicked();
    void OnClaimButtonClicked();

    // Turns the first entry of `name` into its grown form and the second into a free slot ("*");
    // with a copy obtained by video that copy is the second, so only the first entry changes.
    // Returns the slots changed, in order.
    static std::vector<size_t> MergeInList(std::vector<std::string>& list, const std::string& name,
                                           bool videoCopy);

private:
    // Replaces the model by a copy of `prefab`; returns it and its template's scale.
    Engine::GameObject* PlaceModel(const std::string& prefab, Engine::Vector3& scale);
    void SwapModel();
    void RewriteGarden(const std::vector<size_t>& slots);
    void Close(const char* name, const char* location);
};

}  // namespace Tavorin::Screens
