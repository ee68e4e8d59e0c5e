#pragma once
// The panel that slides in over the garden while an animal is selected. Closing it deselects the
// animal and returns the room to normal (CloseOutfitPopup). The outfit buttons build on it.
#include "engine/core/Object.h"
#include "src/core/Node.h"

namespace Tavorin {
class Button;
}
namespace Tavorin::Entities {
class Animal;
}

namespace Tavorin::Screens {

class PopupOutfit : public Node {
public:
    static constexpr const char* kShowTween = "show_popup_outfit";
    static constexpr float kShowTime = 0.6f;

    // Set with the scene.
    Node* popup = nullptr;
    Button* closeButton = nullptr;
    float hiddenY = -245;
    float shownY = 300;

    Engine::Ref<Entities::Animal> selectedAnimal;

    void Subscribe();
    void Show();
    void Close();

    void OnDestroy() override;

private:
    void OnAnimalSelected(Entities::Animal* animal);
    // Whoever ends the selection, the popup goes and the animal can be tapped again.
    void OnCloseOutfitPopup();
    void Release();

    bool subscribed_ = false;
};

}  // namespace Tavorin::Screens
