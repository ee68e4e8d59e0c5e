#pragma once
// The pieces every scene builder places: interface objects, pictures, words, rounded panels over
// their soft shadow, and buttons that shrink under the finger. Screen-specific helpers build on it.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Label.h"

namespace Engine {
class GameObject;
class Image;
class Scene;
struct Sprite;
}  // namespace Engine

namespace Tavorin {

class Button;

struct UiBuilder {
    // Which part of a panel takes the touches.
    enum class PanelHits {
        Face,
        // An invisible picture on the root: a button there stops taking touches once disabled.
        Root,
    };

    Engine::Scene& scene;

    Engine::GameObject* Object(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                               Engine::Vector2 position, Engine::Vector2 size,
                               Engine::Vector2 pivot = {0.5f, 0.5f});
    // Fills the parent.
    Engine::GameObject* Stretched(const std::string& name, Engine::GameObject* parent);
    // Emoji keep their aspect; sprites with borders draw sliced.
    Engine::Image* Picture(Engine::GameObject* object, const Engine::Sprite* sprite,
                           Engine::Color color = Engine::Color::white(), bool raycastTarget = false);
    Engine::Image* Picture(Engine::GameObject* object, const std::string& sprite,
                           Engine::Color color = Engine::Color::white(), bool raycastTarget = false);
    Engine::Label* Words(Engine::GameObject* object, const std::string& text, int fontSize, bool bold,
                         Engine::Color color, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                         bool wrap = false);
    // A rounded panel of `color` over its soft shadow.
    Engine::GameObject* Panel(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                              Engine::Vector2 position, Engine::Vector2 size,
                              Engine::Vector2 pivot = {0.5f, 0.5f}, Engine::Color color = Engine::Color::white(),
                              PanelHits hits = PanelHits::Face);
    // Shrinks while pressed.
    Button* PressButton(Engine::GameObject* object, double pressedScale = 0.92);
    static void PressFeedback(Button* button, double pressedScale = 0.92);
};

}  // namespace Tavorin
