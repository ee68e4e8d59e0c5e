#include "src/lab/LabBuilder.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/lab/DisabledCover.h"

namespace Tavorin::Data {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

GameObject* LabBuilder::Object(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, Vector2 pivot) {
    GameObject* object = scene.CreateUIObject(name, parent);
    object->rectTransform()->Place(anchor, position, size, pivot);
    return object;
}

GameObject* LabBuilder::Stretched(const std::string& name, GameObject* parent) {
    GameObject* object = scene.CreateUIObject(name, parent);
    object->rectTransform()->StretchToParent();
    return object;
}

Engine::Image* LabBuilder::Picture(GameObject* object, const Engine::Sprite* sprite, Color color,
                                   bool raycastTarget) {
    auto* image = object->AddComponent<Engine::Image>();
    image->sprite = sprite;
    image->color = color;
    image->raycastTarget = raycastTarget;
    if (sprite && sprite->name.starts_with("emoji:")) image->preserveAspect = true;
    if (sprite && !sprite->border.IsZero()) image->type = Engine::Image::Type::Sliced;
    return image;
}

Engine::Image* LabBuilder::Picture(GameObject* object, const std::string& sprite, Color color,
                                   bool raycastTarget) {
    return Picture(object, Engine::Sprites::Get(sprite), color, raycastTarget);
}

Engine::Label* LabBuilder::Words(GameObject* object, const std::string& text, int fontSize, bool bold,
                                 Color color, Engine::TextAnchor alignment) {
    auto* label = object->AddComponent<Engine::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->bold = bold;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

GameObject* LabBuilder::Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                              Vector2 size, Color color) {
    GameObject* root = Object(name, parent, anchor, position, size);
    Picture(root, "white-square", Color(1, 1, 1, 0), true);  // takes the hits
    Picture(Object("shadow", root, {0.5f, 0.5f}, {0, -6}, size), "rounded-panel", LabLook::kShadow);
    Picture(Object("face", root, {0.5f, 0.5f}, {0, 0}, size), "rounded-panel", color);
    return root;
}

Button* LabBuilder::PressButton(GameObject* object, float pressedScale) {
    auto* button = object->AddComponent<Button>();
    PressFeedback(button, pressedScale);
    return button;
}

void LabBuilder::PressFeedback(Button* button, float pressedScale) {
    button->buttonScale.onPointerDown = {pressedScale, 0.08};
    button->buttonScale.onPointerUp = {1.0, 0.12};
    button->buttonScale.onPointerExit = {1.0, 0.12};
}

Button* LabBuilder::TextButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, Color color, const std::string& caption, int fontSize) {
    GameObject* root = Panel(name, parent, anchor, position, size, color);
    Words(Object("text", root, {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y}), caption, fontSize, true,
          Color::white());
    return PressButton(root);
}

GameObject* LabBuilder::OffCover(GameObject* button, Vector2 size) {
    GameObject* off = Object("off", button, {0.5f, 0.5f}, {0, 0}, size);
    Picture(off, "rounded-panel", LabLook::kDisabled);
    // Under the caption and the picture: right after the shadow and the face.
    off->SetSiblingIndex(2);
    return off;
}

void LabBuilder::FollowInteractions(Button* button, Vector2 size) {
    auto* follow = button->gameObject()->AddComponent<Screens::Elements::DisabledCover>();
    follow->button = button;
    follow->cover = OffCover(button->gameObject(), size);
    follow->cover->SetActive(false);
}

GameObject* LabBuilder::Dot(const std::string& name, GameObject* parent) {
    GameObject* dot = Object(name, parent, {1, 1}, {-8, -8}, {30, 30});
    Picture(dot, "circle", Color::white());
    Picture(Object("fill", dot, {0.5f, 0.5f}, {0, 0}, {24, 24}), "circle", LabLook::kWarning);
    auto* pulse = dot->AddComponent<Engine::ClipAnimation>();
    pulse->AddClip("pulse", Engine::ClipShape::Pulse, 1.2f, true, 0.15f);
    pulse->playAutomatically = true;
    return dot;
}

GameObject* LabBuilder::Pointer(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                                float degrees) {
    GameObject* holder = Object(name, parent, anchor, position, {88, 88});
    holder->transform()->SetLocalEulerAngles({0, 0, degrees});
    GameObject* hand = Object("hand", holder, {0.5f, 0.5f}, {0, 0}, {88, 88});
    Picture(hand, "emoji:1F446");
    auto* bob = hand->AddComponent<Engine::ClipAnimation>();
    bob->AddClip("bob", Engine::ClipShape::Float, 0.9f, true, 14);
    bob->playAutomatically = true;
    return holder;
}

const Engine::Sprite* LabBuilder::ColouredPanel(Color color) {
    char name[32];
    std::snprintf(name, sizeof name, "lab-panel-%02X%02X%02X", static_cast<int>(std::lround(color.r * 255)),
                  static_cast<int>(std::lround(color.g * 255)), static_cast<int>(std::lround(color.b * 255)));
    constexpr int kSide = 96;
    constexpr float kRadius = 28;
    return Engine::Sprites::Generate(
        name, kSide, kSide,
        [color](int x, int y) {
            const float qx = std::fabs(x + 0.5f - kSide / 2.0f) - (kSide / 2.0f - kRadius);
            const float qy = std::fabs(y + 0.5f - kSide / 2.0f) - (kSide / 2.0f - kRadius);
            const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
            const float d = outside + std::min(std::max(qx, qy), 0.0f) - kRadius;
            return color.WithAlpha(std::clamp(0.5f - d, 0.0f, 1.0f));
        },
        {32, 32, 32, 32});
}

}  // namespace Tavorin::Data
