#pragma once
// The merge screens' look and the pieces their scene builders add to the shared kit: rounded and
// round buttons, pill sprites and particle bursts. For the builders only.
#include <string>

#include "engine/core/Math.h"
#include "src/core/UiBuilder.h"

namespace Engine {
class GameObject;
class ParticleSystem;
struct Sprite;
}  // namespace Engine

namespace Tavorin {

class ParticleEffect;
class Text;
struct SceneContext;

namespace Screens {
class CompleteScreen;
}

namespace MergeLook {
inline constexpr Engine::Color kText = Engine::Color::Hex(0x333333);
inline constexpr Engine::Color kMainButton = Engine::Color::Hex(0xFF9F43);
inline constexpr Engine::Color kMainPressed = Engine::Color::Hex(0xE8862A);
inline constexpr Engine::Color kSecondaryButton = Engine::Color::Hex(0x4DA3FF);
inline constexpr Engine::Color kSecondaryPressed = Engine::Color::Hex(0x3B8BE0);
inline constexpr Engine::Color kDisabled = Engine::Color::Hex(0xBDBDBD);
inline constexpr Engine::Color kTitleStrip = Engine::Color::Hex(0xFFB84D);
inline constexpr Engine::Color kGreen = Engine::Color::Hex(0x7CC36B);
inline constexpr Engine::Color kBlue = Engine::Color::Hex(0x4DA3FF);
inline constexpr Engine::Color kAmber = Engine::Color::Hex(0xFFB300);
inline constexpr Engine::Color kRed = Engine::Color::Hex(0xE53935);
inline constexpr float kMargin = 32;
inline constexpr float kTouch = 96;
inline constexpr float kBarHeight = 96;
}  // namespace MergeLook

// The shared kit with the merge screens' own buttons, sprites and particle bursts.
struct MergeSceneKit : UiBuilder {
    // A rounded button of `color` (darker while pressed, grey while disabled) that shrinks under
    // the finger.
    Button* RoundedButton(Engine::GameObject* object, Engine::Color color, Engine::Color pressed);
    // A rounded button with one line or two of white bold text (its Text in `textNode` when given).
    Button* TextButton(Engine::GameObject* object, const std::string& text, int fontSize, Engine::Color color,
                       Engine::Color pressed, Text** textNode = nullptr);
    // A round button of `color` with a picture.
    Button* IconButton(Engine::GameObject* object, const std::string& sprite, float pictureSize,
                       Engine::Color color);
    // A burst of `sprite` particles (interface units when on an interface object).
    Engine::ParticleSystem* Burst(Engine::GameObject* object, const Engine::Sprite* sprite, int count,
                                  float size, Engine::Vector2 speed, float lifetime);

    // The rounded panel shape filled with `color`, for buttons whose look changes by sprite.
    static const Engine::Sprite* RoundedSprite(Engine::Color color);
    // A white pill of this size (a bar that fills keeps its round ends).
    static const Engine::Sprite* Pill(Engine::Vector2 size);
};

// The completion screen and the fun-fact card; appends both to the start-up screens.
Screens::CompleteScreen* BuildCompleteScreen(MergeSceneKit& kit, SceneContext& context);

}  // namespace Tavorin
