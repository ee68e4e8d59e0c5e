#pragma once
// The development demo of the highlight overlay (--dev, key O): a small panel whose button is
// highlighted with a caption beside it. Tapping the button or the dark bands ends the demo.
#include "engine/core/Component.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Tavorin::Development {

class HighlightDemo : public Engine::Component {
public:
    Engine::GameObject* panel = nullptr;      // set with the scene, inactive until shown
    Engine::RectTransform* button = nullptr;  // the element the demo highlights

    void Update() override;
    void Show();
    void Close();
};

}  // namespace Tavorin::Development
