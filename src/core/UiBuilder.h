#pragma once
// The one kit every scene builder places its interface with: objects, pictures, words that fit
// their box, rounded panels over their soft shadow, buttons that answer the finger, the covers of
// disabled buttons, notification dots, pointing hands, particle bursts and the generated shapes
// they draw with. Colours come from Palette.h.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "src/core/Palette.h"

namespace Engine {
class GameObject;
class Image;
class ParticleSystem;
class Scene;
struct Sprite;
}  // namespace Engine

namespace Tavorin {

// The tag of pictures that fly across the interface (a coin on its way to its counter).
inline constexpr const char* kFlightTag = "Flight";

class Button;
class Text;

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
    // A label that fits its box: it shrinks towards its smallest size first, and only then (when
    // `wrap`) breaks its lines between words.
    Engine::Label* Words(Engine::GameObject* object, const std::string& text, int fontSize, bool bold,
                         Engine::Color color, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                         bool wrap = true);
    // A rounded panel of `color` over its soft shadow.
    Engine::GameObject* Panel(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                              Engine::Vector2 position, Engine::Vector2 size,
                              Engine::Vector2 pivot = {0.5f, 0.5f}, Engine::Color color = Palette::kPanel,
                              PanelHits hits = PanelHits::Face);

    // Shrinks while pressed.
    Button* PressButton(Engine::GameObject* object, double pressedScale = 0.92);
    static void PressFeedback(Button* button, double pressedScale = 0.92);
    // A rounded button on `object` (darker while pressed, grey while disabled) that shrinks under
    // the finger.
    Button* RoundedButton(Engine::GameObject* object, ButtonColors colors);
    // A rounded button with one line or two of white bold text in its child "text" (its Text in
    // `textNode` when given).
    Button* TextButton(Engine::GameObject* object, const std::string& text, int fontSize, ButtonColors colors,
                       Text** textNode = nullptr);
    // A round button of `color` with a picture.
    Button* IconButton(Engine::GameObject* object, const std::string& sprite, float pictureSize,
                       Engine::Color color);

    // The grey cover named "off" of a button that cannot be used yet, drawn under its caption and
    // picture.
    Engine::GameObject* OffCover(Engine::GameObject* button, Engine::Vector2 size);
    // The same cover, shown by itself whenever the button is not interactable.
    void FollowInteractions(Button* button, Engine::Vector2 size);
    // A cover of any shape, shown by itself whenever the button is not interactable.
    void FollowInteractions(Button* button, Engine::GameObject* cover);
    // A red notification dot named `name` at the top right corner of `parent`.
    Engine::GameObject* Dot(const std::string& name, Engine::GameObject* parent);
    // A pointing hand that bobs to show where to tap.
    Engine::GameObject* Pointer(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                                Engine::Vector2 position, float degrees = 0);
    // A burst of `sprite` particles (interface units when on an interface object).
    Engine::ParticleSystem* Burst(Engine::GameObject* object, const Engine::Sprite* sprite, int count,
                                  float size, Engine::Vector2 speed, float lifetime);

    // The rounded panel shape filled with `color`, for pictures whose look changes by sprite or
    // that a tint must be able to grey.
    static const Engine::Sprite* RoundedSprite(Engine::Color color);
    // A white pill of this size (a bar that fills keeps its round ends).
    static const Engine::Sprite* Pill(Engine::Vector2 size);
    // The laboratory's background, a vertical gradient, top to bottom.
    static const Engine::Sprite* LabBackground();
};

}  // namespace Tavorin
