#include "src/core/UiBuilder.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {
constexpr Color kShadow = Color(0, 0, 0, 0x30 / 255.0f);
}

GameObject* UiBuilder::Object(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                              Vector2 size, Vector2 pivot) {
    GameObject* object = scene.CreateUIObject(name, parent);
    object->rectTransform()->Place(anchor, position, size, pivot);
    return object;
}

GameObject* UiBuilder::Stretched(const std::string& name, GameObject* parent) {
    GameObject* object = scene.CreateUIObject(name, parent);
    object->rectTransform()->StretchToParent();
    return object;
}

Engine::Image* UiBuilder::Picture(GameObject* object, const Engine::Sprite* sprite, Color color,
                                  bool raycastTarget) {
    auto* image = object->AddComponent<Engine::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = raycastTarget;
    if (sprite && sprite->name.starts_with("emoji:")) image->preserveAspect = true;
    if (sprite && !sprite->border.IsZero()) image->type = Engine::Image::Type::Sliced;
    return image;
}

Engine::Image* UiBuilder::Picture(GameObject* object, const std::string& sprite, Color color,
                                  bool raycastTarget) {
    return Picture(object, Engine::Sprites::Get(sprite), color, raycastTarget);
}

Engine::Label* UiBuilder::Words(GameObject* object, const std::string& text, int fontSize, bool bold,
                                Color color, Engine::TextAnchor alignment, bool wrap) {
    auto* label = object->AddComponent<Engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = color;
    label->alignment = alignment;
    label->wordWrap = wrap;
    label->raycastTarget = false;
    return label;
}

GameObject* UiBuilder::Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, Vector2 pivot, Color color, PanelHits hits) {
    GameObject* root = Object(name, parent, anchor, position, size, pivot);
    if (hits == PanelHits::Root) Picture(root, "white-square", Color(1, 1, 1, 0), true);
    Picture(Object("shadow", root, {0.5f, 0.5f}, {0, -6}, size), "rounded-panel", kShadow);
    Picture(Object("face", root, {0.5f, 0.5f}, {0, 0}, size), "rounded-panel", color, hits == PanelHits::Face);
    return root;
}

Button* UiBuilder::PressButton(GameObject* object, double pressedScale) {
    auto* button = object->AddComponent<Button>();
    PressFeedback(button, pressedScale);
    return button;
}

void UiBuilder::PressFeedback(Button* button, double pressedScale) {
    button->buttonScale.onPointerDown = {pressedScale, 0.08};
    button->buttonScale.onPointerUp = {1.0, 0.12};
    button->buttonScale.onPointerExit = {1.0, 0.12};
}

}  // namespace Tavorin
