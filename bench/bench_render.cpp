// Cost of drawing a frame headless (SDL's software renderer into the 750 x 1334 offscreen
// surface): our renderer walking a scene of rotated, tinted emoji sprites and labels, against the
// same quads handed to SDL_RenderGeometry directly, which is the floor. Also the cost of a cold
// start: platform up, fonts and emoji glyphs rendered, first frame drawn.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/TextRasterizer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace {

const char* const kEmoji[] = {"emoji:1F436", "emoji:1F431", "emoji:1F437", "emoji:1F42E", "emoji:1F430",
                              "emoji:1F43B", "emoji:1F98A", "emoji:1F424", "emoji:1F432", "emoji:1F999"};
constexpr int kLabels = 20;

struct Placed {
    const Sprite* sprite;
    Vector3 position;
    float angle, size;
    Color tint;
};

// The same sprites for both benchmarks: on screen, rotated, tinted, 0.6 to 1.2 units wide.
std::vector<Placed> Layout(int count) {
    Random::Seed(42);
    std::vector<Placed> out;
    for (int i = 0; i < count; ++i)
        out.push_back(
            {Sprites::Get(kEmoji[i % 10]),
             {Random::Range(-2.6f, 2.6f), Random::Range(-4.6f, 4.6f), 0},
             Random::Range(0.0f, 360.0f),
             Random::Range(0.6f, 1.2f),
             Color(Random::Range(0.6f, 1.0f), Random::Range(0.6f, 1.0f), Random::Range(0.6f, 1.0f), 1)});
    return out;
}

std::string LabelText(int i) {
    return "Coins " + std::to_string(100 + i * 7);
}

// Label i's rectangle in canvas units at scale 1: a column of 300 x 50 boxes.
Rect LabelRect(int i) {
    return {20, 20 + i * 60.0f, 300, 50};
}

void BuildScene(Scene& scene, const std::vector<Placed>& sprites, const std::string& textSuffix = "") {
    GameObject* cam = scene.CreateObject("camera");
    cam->tag = "MainCamera";
    cam->transform()->SetLocalPosition({0, 0, -10});
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0xDCEBFF);
    for (const Placed& p : sprites) {
        GameObject* o = scene.CreateObject("sprite");
        o->transform()->SetLocalPosition(p.position);
        o->transform()->SetLocalEulerAngles({0, 0, p.angle});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = p.sprite;
        r->color = p.tint;
        r->SetSize({p.size, p.size * p.sprite->size.y / p.sprite->size.x});
    }
    GameObject* canvas = scene.CreateUIObject("ui.canvas");
    canvas->AddComponent<Canvas>();
    for (int i = 0; i < kLabels; ++i) {
        GameObject* o = scene.CreateUIObject("label", canvas);
        Rect r = LabelRect(i);
        o->rectTransform()->Place({0, 0}, {r.x, r.y}, {r.width, r.height}, {0, 0});
        auto* label = o->AddComponent<Label>();
        label->text = LabelText(i) + textSuffix;
        label->alignment = TextAnchor::MiddleLeft;
        label->color = Color::Hex(0x333333);
    }
}

void BM_RenderFrame(benchmark::State& state) {
    Platform::Init({.headless = true});
    {
        Scene scene;
        scene.render = false;
        BuildScene(scene, Layout(static_cast<int>(state.range(0))));
        Platform::RenderFrame(scene);  // uploads and text outside the measurement
        for (auto _ : state) Platform::RenderFrame(scene);
    }
    Platform::Shutdown();
}
BENCHMARK(BM_RenderFrame)->Arg(200)->Unit(benchmark::kMillisecond);

// In the target's own format, so blits need no conversion.
// Our side of that frame alone: walking the scene into a draw list, without rasterising it.
void BM_BuildFrame(benchmark::State& state) {
    Scene scene;
    scene.render = false;
    BuildScene(scene, Layout(static_cast<int>(state.range(0))));
    DrawList list;
    FrameBuilder::Build(scene, {750, 1334}, list);
    for (auto _ : state) {
        FrameBuilder::Build(scene, {750, 1334}, list);
        benchmark::DoNotOptimize(list.vertices().data());
    }
}
BENCHMARK(BM_BuildFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

SDL_Texture* Upload(SDL_Renderer* renderer, const Texture& t) {
    std::vector<uint8_t> argb(static_cast<size_t>(t.width()) * t.height() * 4);
    SDL_ConvertPixels(t.width(), t.height(), SDL_PIXELFORMAT_RGBA32, t.Pixels(), t.width() * 4,
                      SDL_PIXELFORMAT_ARGB8888, argb.data(), t.width() * 4);
    SDL_Texture* tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         t.width(), t.height());
    SDL_UpdateTexture(tex, nullptr, argb.data(), t.width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

// The floor: the same quads, already in screen space, one SDL_RenderGeometry call each.
void BM_RawSdlFrame(benchmark::State& state) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 750, 1334, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex v[4];
    };
    std::vector<Quad> quads;
    std::map<const Texture*, SDL_Texture*> textures;
    auto textureOf = [&](const Texture& t) {
        SDL_Texture*& tex = textures[&t];
        if (!tex) tex = Upload(renderer, t);
        return tex;
    };
    const float unit = 1334 / 2.0f / 5;  // pixels per world unit of the benchmark's camera
    for (const Placed& p : Layout(static_cast<int>(state.range(0)))) {
        SDL_Texture* tex = textureOf(*p.sprite->texture);
        float hw = p.size / 2 * unit, hh = hw * p.sprite->size.y / p.sprite->size.x;
        float c = std::cos(p.angle * kDeg2Rad), s = std::sin(p.angle * kDeg2Rad);
        float cx = 375 + p.position.x * unit, cy = 667 - p.position.y * unit;
        SDL_Color tint{static_cast<Uint8>(p.tint.r * 255), static_cast<Uint8>(p.tint.g * 255),
                       static_cast<Uint8>(p.tint.b * 255), 255};
        Quad q{tex, {}};
        const float corners[4][4] = {{-hw, -hh, 0, 1}, {-hw, hh, 0, 0}, {hw, hh, 1, 0}, {hw, -hh, 1, 1}};
        for (int k = 0; k < 4; ++k) {
            float x = corners[k][0], y = corners[k][1];
            q.v[k] = {{cx + x * c - y * s, cy - (x * s + y * c)}, tint, {corners[k][2], corners[k][3]}};
        }
        quads.push_back(q);
    }
    std::vector<TextureHandle> texts;
    for (int i = 0; i < kLabels; ++i) {
        Vector2 size;
        TextureHandle text = TextRasterizer::Render({{{LabelText(i), Color::white()}}}, 32, false, 0, size);
        texts.push_back(text);
        SDL_Texture* tex = textureOf(*text);
        Rect r = LabelRect(i);
        float x0 = r.x, x1 = r.x + size.x, y1 = 1334 - (r.y + (r.height - size.y) / 2), y0 = y1 - size.y;
        SDL_Color grey{0x33, 0x33, 0x33, 255};
        quads.push_back({tex,
                         {{{x0, y1}, grey, {0, 1}},
                          {{x0, y0}, grey, {0, 0}},
                          {{x1, y0}, grey, {1, 0}},
                          {{x1, y1}, grey, {1, 1}}}});
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0xDC, 0xEB, 0xFF, 255);
        SDL_RenderClear(renderer);
        for (const Quad& q : quads) SDL_RenderGeometry(renderer, q.texture, q.v, 4, kIndices, 6);
        SDL_RenderPresent(renderer);
    }
    for (auto& [texture, tex] : textures) SDL_DestroyTexture(tex);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
}
BENCHMARK(BM_RawSdlFrame)->Arg(200)->Unit(benchmark::kMillisecond);

// From nothing to the first frame on screen, every cache cold: fonts closed, sprites dropped,
// texts never rendered before.
void BM_HeadlessInitFirstFrame(benchmark::State& state) {
    int run = 0;
    for (auto _ : state) {
        Sprites::ClearCache();
        Platform::Init({.headless = true});
        {
            Scene scene;
            scene.render = false;
            BuildScene(scene, Layout(20), " #" + std::to_string(run++));
            Platform::RenderFrame(scene);
        }
        Platform::Shutdown();
    }
}
BENCHMARK(BM_HeadlessInitFirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
