#pragma once
// The shop's confirmation panel: the picture of the item on offer, its price, and the buy and
// cancel buttons. Buy is usable only while the player has the coins; it follows the balance while
// the panel is open, and a tap on it while it is grey flashes the price.
#include <functional>

#include "engine/input/PointerEvents.h"
#include "src/core/Node.h"

namespace Engine {
class Image;
struct Sprite;
}  // namespace Engine

namespace Tavorin {
class Button;
}

namespace Tavorin::Screens::Elements {

class NotifyBuy : public Node, public Engine::IPointerClickHandler {
public:
    static constexpr float kFlashHalfPeriod = 0.15f;
    static constexpr int kFlashLoops = 3;
    static constexpr const char* kNotEnoughTween = "not_enough_tween";

    // Set with the scene.
    Engine::Image* previewImage = nullptr;
    Engine::Image* previewAccent = nullptr;
    Text* text = nullptr;
    Button* buy = nullptr;
    Button* cancel = nullptr;

    void Init(const Engine::Sprite* preview, const Engine::Sprite* accent, int coin, bool activeBuy,
              std::function<void()> onBuy, std::function<void()> onCancel);
    void SetActiveBuy(bool active);
    // A grey buy button lets the touch through to the panel.
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    void Start() override;
    void OnDestroy() override;

private:
    void OnCoinChange(int coins);

    int price_ = 0;
    bool subscribed_ = false;
};

}  // namespace Tavorin::Screens::Elements
