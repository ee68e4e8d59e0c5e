/*
 * Builds the buttons, generated sprites and particle bursts that the merge screens are put
 * together from. Button colours are baked into sprites, one for each state, so TextButton goes
 * through RoundedButton, which asks RoundedSprite for every look. IconButton takes the other way
 * and tints a circle picture. Each builder adds its parts to an object the caller has already
 * created and hands back the component for wiring.
 */
#include "src/merge/MergeSceneKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

const Engine::Sprite* MergeSceneKit::RoundedSprite(Color color) {
    char name[32];
    // The colour is part of the name, so each fill gets its own sprite: 0xFF9F43 becomes
    // "merge-rounded-FF9F43". Adding 0.5 rounds to the nearest value, where a plain cast could
    // turn 158.99 into 158.
    std::snprintf(name, sizeof name, "merge-rounded-%02X%02X%02X",
                  static_cast<unsigned>(color.r * 255 + 0.5f), static_cast<unsigned>(color.g * 255 + 0.5f),
                  static_cast<unsigned>(color.b * 255 + 0.5f));
    // Without the panel shape there is nothing to cut the fill from, and the result is null.
    const Engine::Sprite* shape = Engine::Sprites::Get("rounded-panel");
    if (!shape) return nullptr;
    const Vector2 size = shape->size;
    return Engine::Sprites::Generate(
        name, static_cast<int>(size.x), static_cast<int>(size.y),
        [=](int x, int y) {
            // Sampling at the middle of the pixel keeps both coordinates between 0 and 1. The
            // shape gives only its alpha, and the colour comes wholly from the argument.
            return color.WithAlpha(color.a * shape->AlphaAt({(x + 0.5f) / size.x, (y + 0.5f) / size.y}));
        },
        shape->border);
}

// The width must be at least the height, because std::clamp needs its lower bound r to be no
// greater than w - r.
const Engine::Sprite* MergeSceneKit::Pill(Vector2 size) {
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    char name[40];
    std::snprintf(name, sizeof name, "merge-pill-%dx%d", w, h);
    return Engine::Sprites::Generate(name, w, h, [=](int x, int y) {
        const float r = h * 0.5f;
        // The nearest point on the line between the centres of the two round ends; the distance
        // from it gives the outline. For 100x20, r is 10 and cx stays within 10 to 90. Pixel (0,
        // 10) lies about 9.51 from it, so d is about 0.01 and alpha about 0.49, which smooths the
        // edge.
        const float cx = std::clamp(x + 0.5f, r, w - r);
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - r) - (r - 0.5f);
        return Color::white().WithAlpha(std::clamp(0.5f - d, 0.0f, 1.0f));
    });
}

Button* MergeSceneKit::RoundedButton(GameObject* object, Color color, Color pressed) {
    Picture(object, RoundedSprite(color), Color::white(), true);
    auto* button = object->AddComponent<Button>();
    button->SetSprite(RoundedSprite(color));
    button->buttonSprites.onPointerDown = RoundedSprite(pressed);
    button->buttonSprites.onPointerUp = RoundedSprite(color);
    button->buttonSprites.onDisabled = RoundedSprite(MergeLook::kDisabled);
    PressFeedback(button);
    return button;
}

Button* MergeSceneKit::TextButton(GameObject* object, const std::string& text, int fontSize, Color color,
                                  Color pressed, Text** textNode) {
    Button* button = RoundedButton(object, color, pressed);
    // The label is sized from the object, so the object must have its final sizeDelta before this
    // call. A 300x96 button gets a 276x88 label, 12 units in at each side and 4 at top and bottom.
    const Vector2 size = object->rectTransform()->sizeDelta;
    GameObject* label = Object("text", object, {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y - 8});
    Words(label, text, fontSize, true, Color::white(), Engine::TextAnchor::MiddleCenter, true);
    if (textNode) *textNode = label->AddComponent<Text>();
    return button;
}

Button* MergeSceneKit::IconButton(GameObject* object, const std::string& sprite, float pictureSize,
                                  Color color) {
    Picture(object, "circle", color, true);
    GameObject* picture = Object("icon", object, {0.5f, 0.5f}, {0, 0}, {pictureSize, pictureSize});
    Picture(picture, sprite);
    return PressButton(object, 0.9);
}

// Sets the values but does not call Play; the returned system lets the caller adjust it further.
Engine::ParticleSystem* MergeSceneKit::Burst(GameObject* object, const Engine::Sprite* sprite, int count,
                                             float size, Vector2 speed, float lifetime) {
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    particles->sprite = sprite;
    particles->burstCount = count;
    particles->startSize = size;
    particles->startSizeRange = {0.7f, 1.2f};
    particles->startSpeed = speed;
    particles->lifetime = lifetime;
    particles->duration = 0;  // the burst only
    particles->startRotation = {-30, 30};
    return particles;
}

}  // namespace Tavorin
