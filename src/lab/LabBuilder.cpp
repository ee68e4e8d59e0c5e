/*
 * Composes the laboratory's buttons, covers, dots and hands from the calls of UiBuilder: a root
 * object first, then its pictures and words as children. Sibling order decides what is drawn on
 * top, and OffCover relies on it. Dots and hands get a looping clip that starts by itself.
 */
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

Engine::Label* LabBuilder::Words(GameObject* object, const std::string& text, int fontSize, bool bold,
                                 Color color, Engine::TextAnchor alignment, bool wrap) {
    // The qualified name is needed: this method hides the one it forwards to, so a plain call
    // would recurse.
    return UiBuilder::Words(object, text, fontSize, bold, color, alignment, wrap);
}

GameObject* LabBuilder::Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                              Vector2 size, Color color) {
    return UiBuilder::Panel(name, parent, anchor, position, size, {0.5f, 0.5f}, color, PanelHits::Root);
}

Button* LabBuilder::TextButton(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                               Vector2 size, Color color, const std::string& caption, int fontSize) {
    GameObject* root = Panel(name, parent, anchor, position, size, color);
    Words(Object("text", root, {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y}), caption, fontSize, true,
          Color::white());
    return PressButton(root);
}

GameObject* LabBuilder::OffCover(GameObject* button, Vector2 size) {
    // Expects a button whose shadow and face are children 0 and 1; the cover takes index 2 and
    // pushes the later children up.
    GameObject* off = Object("off", button, {0.5f, 0.5f}, {0, 0}, size);
    Picture(off, "rounded-panel", LabLook::kDisabled);
    // Under the caption and the picture: right after the shadow and the face.
    off->SetSiblingIndex(2);
    return off;
}

void LabBuilder::FollowInteractions(Button* button, Vector2 size) {
    FollowInteractions(button, OffCover(button->gameObject(), size));
}

void LabBuilder::FollowInteractions(Button* button, GameObject* cover) {
    auto* follow = button->gameObject()->AddComponent<Screens::Elements::DisabledCover>();
    follow->button = button;
    follow->cover = cover;
    cover->SetActive(false);
}

GameObject* LabBuilder::Dot(const std::string& name, GameObject* parent) {
    // The white disc of 30 under the red one of 24 leaves a white rim 3 units wide.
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
    // The turn sits on the holder and the clip on the hand inside it, so the bob follows the
    // direction of pointing.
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
    // The name carries the colour, such as lab-panel-FF9F43 for kMainButton, so different colours
    // get different names. Alpha is not part of it. Rounding keeps a channel from dropping by one
    // when the product lands just under a whole number.
    std::snprintf(name, sizeof name, "lab-panel-%02X%02X%02X", static_cast<int>(std::lround(color.r * 255)),
                  static_cast<int>(std::lround(color.g * 255)), static_cast<int>(std::lround(color.b * 255)));
    constexpr int kSide = 96;
    constexpr float kRadius = 28;
    return Engine::Sprites::Generate(
        name, kSide, kSide,
        [color](int x, int y) {
            // Distance from the pixel's centre to the rounded outline, negative inside. With half
            // side 48 and radius 28, the pixel (95, 48) gives qx 27.5 and d -0.5, so it is opaque;
            // the corner (95, 95) gives a length of about 38.9 and d 10.9, so it is clear.
            const float qx = std::fabs(x + 0.5f - kSide / 2.0f) - (kSide / 2.0f - kRadius);
            const float qy = std::fabs(y + 0.5f - kSide / 2.0f) - (kSide / 2.0f - kRadius);
            const float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
            const float d = outside + std::min(std::max(qx, qy), 0.0f) - kRadius;
            return color.WithAlpha(std::clamp(0.5f - d, 0.0f, 1.0f));
        },
        {32, 32, 32, 32});
}

}  // namespace Tavorin::Data
