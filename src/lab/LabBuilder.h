#pragma once
// The laboratory's look and the helpers its scene builders add to the shared kit: coloured
// buttons with white bold text, covers of disabled buttons, notification dots, pointing hands.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "src/core/UiBuilder.h"
#include "src/lab/LabTypes.h"

namespace Engine {
class GameObject;
struct Sprite;
}  // namespace Engine

namespace Tavorin::Data {

namespace LabLook {
using Engine::Color;
inline constexpr Color kText = Color::Hex(0x333333);
inline constexpr Color kSubtleText = Color::Hex(0x607D8B);
inline constexpr Color kMainButton = Color::Hex(0xFF9F43);
inline constexpr Color kSecondaryButton = Color::Hex(0x4DA3FF);
inline constexpr Color kDisabled = Color::Hex(0xBDBDBD);
inline constexpr Color kTitleStrip = Color::Hex(0xFFB84D);
inline constexpr Color kShadow = Color(0, 0, 0, 0x30 / 255.0f);
inline constexpr Color kWarning = Color::Hex(0xE53935);
inline constexpr Color kGlass = Color::Hex(0x5B7FA6);
inline constexpr Color kNormal = Color::Hex(0x7CC36B);
inline constexpr Color kRare = Color::Hex(0x4DA3FF);
inline constexpr Color kLegendary = Color::Hex(0xFFB300);
inline constexpr float kMargin = 32;
inline constexpr float kTouch = 96;
// The currency bar's band at the top of the screen, kept free.
inline constexpr float kTopBand = 120;

// The four traits: each has a colour and a symbol, so that nobody needs to tell colours apart.
struct Trait {
    BottleType bottle;
    ButtonType button;
    Color color;
    const char* symbol;
    const char* name;  // of its objects: "bottle.happy", "button.cute"
    const char* buttonName;
    const char* labelKey;  // the button's caption
};
inline constexpr std::array<Trait, 4> kTraits{{
    {BottleType::Happy, ButtonType::Cute, Color::Hex(0xFFD23F), "emoji:1F60A", "happy", "cute",
     "BOTTLE_CUTE"},
    {BottleType::Mind, ButtonType::Smart, Color::Hex(0x3FA7FF), "emoji:1F4A1", "mind", "smart",
     "BOTTLE_SMART"},
    {BottleType::Strength, ButtonType::Strength, Color::Hex(0xFF6B3F), "emoji:1F4AA", "strength", "strength",
     "BOTTLE_STRENGTH"},
    {BottleType::Lovely, ButtonType::Love, Color::Hex(0xFF7EB9), "emoji:1F497", "lovely", "love",
     "BOTTLE_LOVE"},
}};
}  // namespace LabLook

// The shared kit with the laboratory's own pieces. Lab panels are mostly buttons, so the whole
// panel takes the touches, and lab texts wrap unless told otherwise.
struct LabBuilder : UiBuilder {
    Engine::Label* Words(Engine::GameObject* object, const std::string& text, int fontSize, bool bold,
                         Engine::Color color, Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter,
                         bool wrap = true);
    Engine::GameObject* Panel(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                              Engine::Vector2 position, Engine::Vector2 size,
                              Engine::Color color = Engine::Color::white());
    // A coloured rounded button with a bold white caption and a shadow.
    Button* TextButton(const std::string& name, Engine::GameObject* parent, Engine::Vector2 anchor,
                       Engine::Vector2 position, Engine::Vector2 size, Engine::Color color,
                       const std::string& caption, int fontSize = 40);
    // The grey cover named "off" of a button that cannot be used yet, drawn under its caption.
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
    // A rounded panel of one colour, baked into the sprite so that tints can grey it.
    static const Engine::Sprite* ColouredPanel(Engine::Color color);
};

}  // namespace Tavorin::Data
