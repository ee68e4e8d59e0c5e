/*
 * Builds interface objects in layers: Object and Stretched create a node under a parent, Picture
 * and Words put an image or a label on a node, and panels, buttons, dots and pointers are composed
 * from those calls. RoundedButton and PressButton both end in PressFeedback, so a change there
 * reaches the text and icon buttons too. The only state is the scene reference. Generated sprites
 * are requested under names made from what varies, the colour or the size.
 */
#include "src/core/UiBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/core/DisabledCover.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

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
    // The sprite may be null: both tests skip it and the image is left without a picture. A sprite
    // can pass both tests and then gets both settings.
    if (sprite && sprite->name.starts_with("emoji:")) image->preserveAspect = true;
    // Slicing keeps the corners at their own size while the middle stretches, which lets one panel
    // shape serve boxes of any size.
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
    // With fitting on, the font size above is the largest the text may have, not a fixed one.
    label->fitToBox = true;
    // Labels take no touches, so a caption lying over a button leaves the tap to the picture
    // beneath it.
    label->raycastTarget = false;
    return label;
}

GameObject* UiBuilder::Panel(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                             Vector2 size, Vector2 pivot, Color color, PanelHits hits) {
    GameObject* root = Object(name, parent, anchor, position, size, pivot);
    // Alpha 0 hides this picture but it still receives touches. The face is then created with its
    // touches off, so one picture of the panel takes them in either mode.
    if (hits == PanelHits::Root) Picture(root, "white-square", Color(1, 1, 1, 0), true);
    // Created before the face so that it draws beneath it. Both have the same size, so the shift
    // of -6 leaves a strip of 6 units showing under the panel's lower edge.
    Picture(Object("shadow", root, {0.5f, 0.5f}, {0, -6}, size), "rounded-panel", Palette::kShadow);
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
    // Release and exit both return to full scale: without the exit entry, a finger sliding off
    // would leave the button shrunk.
    button->buttonScale.onPointerUp = {1.0, 0.12};
    button->buttonScale.onPointerExit = {1.0, 0.12};
}

Button* UiBuilder::RoundedButton(GameObject* object, ButtonColors colors) {
    // The tint is white because the colour is already in the sprite's pixels, and a second tint
    // would multiply it.
    Picture(object, RoundedSprite(colors.face), Color::white(), true);
    auto* button = object->AddComponent<Button>();
    button->SetSprite(RoundedSprite(colors.face));
    button->buttonSprites.onPointerDown = RoundedSprite(colors.pressed);
    button->buttonSprites.onPointerUp = RoundedSprite(colors.face);
    // A finger that slides off counts as a release, so the pressed sprite does not stay behind.
    button->buttonSprites.onPointerExit = RoundedSprite(colors.face);
    button->buttonSprites.onDisabled = RoundedSprite(Palette::kDisabled);
    PressFeedback(button);
    return button;
}

Button* UiBuilder::TextButton(GameObject* object, const std::string& text, int fontSize, ButtonColors colors,
                              Text** textNode) {
    Button* button = RoundedButton(object, colors);
    // The caption box is derived from the button's own size, so the object must be placed before
    // this call. A button 420 wide gets a caption box 396 wide, leaving 12 units free on each
    // side.
    const Vector2 size = object->rectTransform()->sizeDelta;
    GameObject* label = Object("text", object, {0.5f, 0.5f}, {0, 0}, {size.x - 24, size.y - 8});
    Words(label, text, fontSize, true, Palette::kButtonText);
    // The Text component is added only for callers that ask for it; other captions are a plain
    // Label with fixed words.
    if (textNode) *textNode = label->AddComponent<Text>();
    return button;
}

Button* UiBuilder::IconButton(GameObject* object, const std::string& sprite, float pictureSize, Color color) {
    // The circle takes the touches for the whole button; the icon over it is created with touches
    // off.
    Picture(object, "circle", color, true);
    GameObject* picture = Object("icon", object, {0.5f, 0.5f}, {0, 0}, {pictureSize, pictureSize});
    Picture(picture, sprite);
    return PressButton(object, 0.9);
}

GameObject* UiBuilder::OffCover(GameObject* button, Vector2 size) {
    GameObject* off = Object("off", button, {0.5f, 0.5f}, {0, 0}, size);
    Picture(off, "rounded-panel", Palette::kDisabled);
    // Over a panel's face, else first: under the caption and the picture either way.
    int index = 0;
    const auto& children = button->children();
    // For the children shadow, face, text the face is at 1, so the cover goes to 2 and the text
    // moves up to 3. Without a face the index stays 0 and the cover comes before everything else.
    // The search goes by name, so renaming Panel's "face" child would send covers behind the
    // panel.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i]->name == "face") index = static_cast<int>(i) + 1;
    off->SetSiblingIndex(index);
    return off;
}

void UiBuilder::FollowInteractions(Button* button, Vector2 size) {
    FollowInteractions(button, OffCover(button->gameObject(), size));
}

void UiBuilder::FollowInteractions(Button* button, GameObject* cover) {
    auto* follow = button->gameObject()->AddComponent<Screens::Elements::DisabledCover>();
    follow->button = button;
    follow->cover = cover;
    // Starts hidden, so a usable button is not grey before DisabledCover has looked at it. The
    // cover must not be null.
    cover->SetActive(false);
}

GameObject* UiBuilder::Dot(const std::string& name, GameObject* parent) {
    // The centre lies 8 units inside the parent's corner on both axes and the radius is 15, so the
    // dot sticks out 7 units past the edges.
    GameObject* dot = Object(name, parent, {1, 1}, {-8, -8}, {30, 30});
    Picture(dot, "circle", Color::white());
    // 24 inside 30 leaves a white ring 3 units wide. The pulse is on the outer object, so ring and
    // fill move together.
    Picture(Object("fill", dot, {0.5f, 0.5f}, {0, 0}, {24, 24}), "circle", Palette::kNotification);
    auto* pulse = dot->AddComponent<Engine::ClipAnimation>();
    pulse->AddClip("pulse", Engine::ClipShape::Pulse, 1.2f, true, 0.15f);
    pulse->playAutomatically = true;
    return dot;
}

GameObject* UiBuilder::Pointer(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 position,
                               float degrees) {
    // The holder carries the position and the turn, and the hand inside it carries the animation,
    // so the clip does not touch the placement and the bobbing follows the turned direction.
    GameObject* holder = Object(name, parent, anchor, position, {88, 88});
    holder->transform()->SetLocalEulerAngles({0, 0, degrees});
    GameObject* hand = Object("hand", holder, {0.5f, 0.5f}, {0, 0}, {88, 88});
    Picture(hand, "emoji:1F446");
    auto* bob = hand->AddComponent<Engine::ClipAnimation>();
    bob->AddClip("bob", Engine::ClipShape::Float, 0.9f, true, 14);
    bob->playAutomatically = true;
    return holder;
}

Engine::ParticleSystem* UiBuilder::Burst(GameObject* object, const Engine::Sprite* sprite, int count, float size,
                                         Vector2 speed, float lifetime) {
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

const Engine::Sprite* UiBuilder::RoundedSprite(Color color) {
    char name[32];
    // Each channel is rounded to 0..255 and written as two hex digits: (1, 0.5, 0) gives 255, 128,
    // 0 and the name "rounded-FF8000". Channels are expected within 0..1.
    std::snprintf(name, sizeof name, "rounded-%02X%02X%02X", static_cast<int>(std::lround(color.r * 255)),
                  static_cast<int>(std::lround(color.g * 255)), static_cast<int>(std::lround(color.b * 255)));
    const Engine::Sprite* shape = Engine::Sprites::Get("rounded-panel");
    // Without the base shape there is nothing to cut from; callers pass the null on to Picture,
    // which accepts it.
    if (!shape) return nullptr;
    const Vector2 size = shape->size;
    return Engine::Sprites::Generate(
        name, static_cast<int>(size.x), static_cast<int>(size.y),
        [=](int x, int y) {
            // Samples the shape at pixel centres: in a texture 100 wide, x runs from 0.005 to
            // 0.995. The shape supplies only its alpha, which scales the alpha of the colour.
            return color.WithAlpha(color.a * shape->AlphaAt({(x + 0.5f) / size.x, (y + 0.5f) / size.y}));
        },
        shape->border);
}

const Engine::Sprite* UiBuilder::Pill(Vector2 size) {
    // The name and the pixels use the same truncated sizes, so they agree for fractional input.
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    char name[40];
    std::snprintf(name, sizeof name, "pill-%dx%d", w, h);
    return Engine::Sprites::Generate(name, w, h, [=](int x, int y) {
        const float r = h * 0.5f;
        // The nearest point on the pill's middle line, kept r away from both ends. The width must
        // be at least the height, since std::clamp needs its lower bound not to exceed the upper.
        const float cx = std::clamp(x + 0.5f, r, w - r);
        // Signed distance to the outline, negative inside, turned into a soft edge one pixel wide.
        // For 100x20, r is 10: in the straight part the row y=0 is 9.5 from the middle line, so d
        // is 0 and alpha 0.5, while y=1 gives d=-1 and alpha 1.
        const float d = std::hypot(x + 0.5f - cx, y + 0.5f - r) - (r - 0.5f);
        return Color::white().WithAlpha(std::clamp(0.5f - d, 0.0f, 1.0f));
    });
}

const Engine::Sprite* UiBuilder::LabBackground() {
    // Few rows: the merge stage draws it as a large world sprite, and the software renderer garbles
    // one triangle of a world quad whose texture is much taller (256 rows did).
    constexpr int kHeight = 64;
    return Engine::Sprites::Generate("lab-background", 4, kHeight, [](int, int y) {
        // Rows are sampled at their centres, so the blend runs from about 0.008 to 0.992. Columns
        // do not differ, which is why a width of 4 is enough.
        return Color::Lerp(Palette::kLabBottom, Palette::kLabTop, (y + 0.5f) / kHeight);  // y from the bottom
    });
}

}  // namespace Tavorin
