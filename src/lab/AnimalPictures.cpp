/*
 * Makes new sprites pixel by pixel out of existing ones. Compose and Silhouette first look for a
 * picture already made under the wanted name. Failing that, they sample the source texture and
 * hand a pixel function to Generate, which records the name so that the next call finds it.
 * Sampling and layering work in premultiplied colour, and Compose turns the result back at the
 * end.
 */
#include "src/lab/AnimalPictures.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "src/lab/FormulaData.h"

namespace Tavorin::Data {

using Engine::Color;
using Engine::Sprite;

namespace {

// Indexed by AnimalType value; None shows the hatching chick.
constexpr std::array<AnimalPictures::Species, 19> kSpecies{{
    {"emoji:1F423", "emoji:1F423", false},                 // None
    {"emoji:1F436", "emoji:1F415", false},                 // Dog
    {"emoji:1F431", "emoji:1F408", false},                 // Cat
    {"emoji:1F424", "emoji:1F413", false},                 // Chicken
    {"emoji:1F9AD", "emoji:1F9AD", true},                  // Seal
    {"emoji:1F434", "emoji:1F40E", false},                 // Horse
    {"emoji:1F430", "emoji:1F407", false},                 // Rabbit
    {"emoji:1F43B", "emoji:1F43B-200D-2744-FE0F", false},  // Bear
    {"emoji:1F426", "emoji:1F99C", false},                 // Bird
    {"emoji:1F439", "emoji:1F439", true},                  // Hamster
    {"emoji:1F437", "emoji:1F416", false},                 // Pig
    {"emoji:1F98C", "emoji:1F98C", true},                  // Deer
    {"emoji:1F42E", "emoji:1F404", false},                 // Cow
    {"emoji:1F432", "emoji:1F409", false},                 // Dragon
    {"emoji:1F995", "emoji:1F996", false},                 // Dinosaur
    {"emoji:1F40A", "emoji:1F40A", true},                  // Crocodile
    {"emoji:1F999", "emoji:1F999", true},                  // Llama
    {"emoji:1F98A", "emoji:1F98A", true},                  // Fox
    {"emoji:1F411", "emoji:1F40F", false},                 // Sheep
}};

// Bilinear sample of a texture at u, v in 0..1 (v from the bottom), premultiplied by alpha so that
// transparent neighbours do not darken edges.
Color Sample(const Engine::Texture& texture, float u, float v) {
    const int w = texture.width(), h = texture.height();
    // Texel centres lie at half steps, hence the 0.5: with w = 4, u = 0.125 gives x = 0, exactly
    // the first texel. v is flipped because rows are counted from the top.
    const float x = u * w - 0.5f, y = (1 - v) * h - 0.5f;
    // At the left edge x is -0.5. A plain cast would round it to 0, while floor gives -1 and keeps
    // fx within 0..1.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    Color sum{0, 0, 0, 0};
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = x0 + dx, py = y0 + dy;
            // Neighbours outside the texture add nothing, so they count as transparent.
            if (px < 0 || py < 0 || px >= w || py >= h) continue;
            const float weight = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            const uint8_t* p = texture.Pixels() + (static_cast<size_t>(py) * w + px) * 4;
            // The four weights add up to 1. Alpha is multiplied in here, which makes the colour
            // sums below premultiplied.
            const float a = p[3] / 255.0f * weight;
            sum.r += p[0] / 255.0f * a;
            sum.g += p[1] / 255.0f * a;
            sum.b += p[2] / 255.0f * a;
            sum.a += a;
        }
    }
    return sum;
}

// Premultiplied `top` over premultiplied `bottom`.
Color Over(Color top, Color bottom) {
    // A top alpha of 0.25 lets 0.75 of the bottom through; an opaque top hides it.
    const float k = 1 - top.a;
    return {top.r + bottom.r * k, top.g + bottom.g * k, top.b + bottom.b * k, top.a + bottom.a * k};
}

// Sample of `sprite` drawn into the rectangle `area` (0..1 of the picture), transparent outside.
Color SampleIn(const Sprite* sprite, Engine::Rect area, float u, float v) {
    // A missing sprite gives full transparency, which Over turns into the unchanged layer below.
    if (!sprite || !sprite->texture || !area.Contains({u, v})) return {0, 0, 0, 0};
    return Sample(*sprite->texture, (u - area.x) / area.width, (v - area.y) / area.height);
}

Color Unpremultiply(Color c) {
    // With zero alpha there is no colour to recover, and the division would be by zero.
    return c.a > 0 ? Color{c.r / c.a, c.g / c.a, c.b / c.a, c.a} : Color{0, 0, 0, 0};
}

// Names of the pictures made here: looking one up again must not go looking for a file of that name.
std::unordered_set<std::string>& Made() {
    static std::unordered_set<std::string> made;
    return made;
}

const Sprite* Generate(const std::string& name, int w, int h, const Engine::Sprites::PixelFunction& pixel) {
    // Being listed here is not enough for a reuse: the callers also check that Sprites::Get
    // returns a sprite, and generate again if not.
    Made().insert(name);
    return Engine::Sprites::Generate(name, w, h, pixel);
}

std::string HexOf(Color c) {
    // Six digits and the terminator fit for channels in 0..1. Alpha is left out because Compose
    // does not use the tint's alpha.
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return text;
}

}  // namespace

const AnimalPictures::Species& AnimalPictures::Of(AnimalType type) {
    const auto index = static_cast<size_t>(type);
    return index < kSpecies.size() ? kSpecies[index] : kSpecies[0];
}

const Sprite* AnimalPictures::Compose(const std::string& base, Color tint, const std::string& badge,
                                      std::string_view crown) {
    const Sprite* picture = Engine::Sprites::Get(base);
    if (!picture || !picture->texture) return nullptr;
    const bool tinted = tint != Color::white();
    // Nothing would change, so no copy is made.
    if (!tinted && badge.empty() && crown.empty()) return picture;

    // The name holds every input of the picture: an orange tint (1, 0.5, 0) on emoji:1F436 without
    // extras gives "picture:emoji:1F436~FF8000~~".
    const std::string name = "picture:" + base + "~" + HexOf(tint) + "~" + badge + "~" + std::string(crown);
    if (Made().contains(name))
        if (const Sprite* made = Engine::Sprites::Get(name)) return made;

    const Sprite* badgeSprite = badge.empty() ? nullptr : Engine::Sprites::Get(badge);
    const Sprite* crownSprite = crown.empty() ? nullptr : Engine::Sprites::Get(std::string(crown));
    const Engine::Texture& texture = *picture->texture;
    const int w = texture.width(), h = texture.height();
    // The badge takes the lower right corner, the crown sits on the head.
    constexpr Engine::Rect kBadgeArea{0.56f, 0.0f, 0.44f, 0.44f};
    // The area reaches up to 1.06, so about the top 13% of the crown's square falls outside the
    // picture.
    constexpr Engine::Rect kCrownArea{0.27f, 0.6f, 0.46f, 0.46f};
    return Generate(name, w, h, [&](int x, int y) {
        // Sampling at pixel centres in the source's own size hits its texels exactly, so the base
        // is not blurred.
        const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
        Color c = Sample(texture, u, v);
        // The tint comes before the layers, so crown and badge keep their own colours.
        if (tinted) c = Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a};
        c = Over(SampleIn(crownSprite, kCrownArea, u, v), c);
        c = Over(SampleIn(badgeSprite, kBadgeArea, u, v), c);
        return Unpremultiply(c);
    });
}

const Sprite* AnimalPictures::Grown(const FormulaData& formula) {
    const Species& species = Of(formula.animalType);
    return Compose(std::string(species.grown), formula.imageTint, formula.imageBadge,
                   species.grownCrowned ? kCrown : std::string_view{});
}

const Sprite* AnimalPictures::Silhouette(const std::string& name, const std::string& base) {
    // The lookup goes by `name` alone: a second call with another `base` still gets the first
    // picture.
    if (Made().contains(name))
        if (const Sprite* made = Engine::Sprites::Get(name)) return made;
    const Sprite* picture = Engine::Sprites::Get(base);
    if (!picture || !picture->texture) return nullptr;
    const Engine::Texture& texture = *picture->texture;
    const int w = texture.width(), h = texture.height();
    return Generate(name, w, h, [&](int x, int y) {
        // Alpha is the same in premultiplied form, so nothing has to be converted back.
        return kSilhouette.WithAlpha(Sample(texture, (x + 0.5f) / w, (y + 0.5f) / h).a);
    });
}

}  // namespace Tavorin::Data
