#pragma once
// The panel that slides in over the garden while an animal is selected: the animal's two outfits,
// the normal one bought for coins and the special one unlocked by a video, each with its unlock,
// wear and take-off buttons. Closing it deselects the animal and returns the room to normal
// (CloseOutfitPopup).
#include "engine/core/Object.h"
#include "src/core/Node.h"

namespace Tavorin {
class AlertNode;
class Button;
}  // namespace Tavorin
namespace Tavorin::Entities {
class Animal;
}

namespace Tavorin::Screens {

class PopupOutfit : public Node {
public:
    static constexpr const char* kShowTween = "show_popup_outfit";
    static constexpr float kShowTime = 0.6f;
    static constexpr int kNormalOutfitPrice = 500;
    static constexpr const char* kSpecialPlacement = "unlock_special_outfit";

    // Set with the scene.
    Node* popup = nullptr;
    Button* closeButton = nullptr;
    float hiddenY = -245;
    float shownY = 300;
    Node* backgroundNormalUnlocked = nullptr;
    Node* unlockNormalOutfitButton = nullptr;
    Node* normalEquipped = nullptr;
    Node* equipButtonNormal = nullptr;
    Node* unEquipButtonNormal = nullptr;
    Node* backgroundSpecialUnlocked = nullptr;
    Node* unlockSpecialOutfitButton = nullptr;
    Node* specialEquipped = nullptr;
    Node* equipButtonSpecial = nullptr;
    Node* unEquipButtonSpecial = nullptr;
    // Each plays its clip once and hides again.
    AlertNode* coinDecreaseAnim = nullptr;
    AlertNode* notEnoughAnim = nullptr;
    Node* normalSelected = nullptr;
    Node* specialSelected = nullptr;

    Engine::Ref<Entities::Animal> selectedAnimal;

    void Subscribe();
    void Show();
    void Close();
    // Sets the buttons from the selected animal's outfits.
    void Refresh();

    void OnUnlockNormalOutfitClicked();
    void OnEquipNormalButtonClicked();
    void OnUnEquipNormalButtonClicked();
    void OnUnlockSpecialOutfitClicked();
    void OnEquipSpecialButtonClicked();
    void OnUnEquipSpecialButtonClicked();

    void OnDestroy() override;

private:
    void OnAnimalSelected(Entities::Animal* animal);
    // Whoever ends the selection, the popup goes and the animal can be tapped again.
    void OnCloseOutfitPopup();
    void Release();
    static void PlayOnce(AlertNode* node);

    bool subscribed_ = false;
};

}  // namespace Tavorin::Screens
