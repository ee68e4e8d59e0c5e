#pragma once
// One cell of the decor shop's grid: an item with its picture, its price (or the level that opens
// it) and a "new" badge, or the bonus offer of a few items for a video. A tap on a locked item
// nudges the level it waits for.
#include <functional>

#include "engine/input/PointerEvents.h"
#include "src/core/Node.h"
#include "src/room/DecorShop.h"

namespace Engine {
class Image;
}

namespace Tavorin {
class Button;
}

namespace Tavorin::Screens::Elements {

class DecorItemUI : public Node, public Engine::IPointerClickHandler {
public:
    static constexpr Engine::Color kLockedTint{0.2f, 0.2f, 0.2f, 1};
    static constexpr const char* kLockedTween = "locked_tween";

    // Set with the scene.
    Engine::Image* image = nullptr;
    Engine::Image* accent = nullptr;
    Button* button = nullptr;
    Text* text = nullptr;
    Button* bonusButton = nullptr;
    Node* item = nullptr;
    Node* bonus = nullptr;
    Text* lockText = nullptr;
    Node* priceLabel = nullptr;
    Node* newNode = nullptr;

    // An item entry; a click hides its badge and calls `callback`.
    void Init(const DecorShop::Data& data, std::function<void()> callback);
    // The bonus entry.
    void Init(std::function<void()> callback);
    void Disable();
    // The locked item's button lets the touch through to the cell.
    void OnPointerClick(Engine::PointerEventData& eventData) override;
};

}  // namespace Tavorin::Screens::Elements
