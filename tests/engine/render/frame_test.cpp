// What the frame builder hands the platform: order, batching and culling.
#include "RenderFixture.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace RenderTest {
namespace {

// Adds a draw list that each Frame fills anew, so a test can change the scene and build again;
// anything needed from an earlier frame has to be copied first.
struct RenderFrameTest : RenderFixture {
    DrawList list;
    void Frame() { FrameBuilder::Build(scene, {750, 1334}, list); }
    int GeometryCommands() const {
        int n = 0;
        // Only geometry counts as a batch; the command that clears the screen is left out. Each
        // true comparison adds 1.
        for (const DrawCommand& c : list.commands()) n += c.kind == DrawCommand::Kind::Geometry;
        return n;
    }
    SpriteRenderer* AddSprite(const char* sprite, Vector3 at, int order = 0) {
        GameObject* o = scene.CreateObject("sprite");
        o->transform()->SetLocalPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprites::Get(sprite);
        r->sortingOrder = order;
        return r;
    }
};

TEST_F(RenderFrameTest, SpritesOfOneTextureShareABatchAndOffScreenOnesAreDropped) {
    AddCamera(Color::black());
    // The positions run from -2.5 to 2.4, all in view, and each sprite is turned differently:
    // rotation must not split the batch.
    for (int i = 0; i < 50; ++i)
        AddSprite("circle", {i * 0.1f - 2.5f, 0, 0})->transform()->SetLocalEulerAngles({0, 0, i * 7.0f});
    AddSprite("circle", {100, 0, 0});  // far right of the view
    Frame();
    EXPECT_EQ(GeometryCommands(), 1);
    // A sprite is two triangles, so 6 indices each and 300 in all; the culled one adds none.
    EXPECT_EQ(list.indices().size(), 50u * 6);
    EXPECT_EQ(list.culledCount(), 1);
}

TEST_F(RenderFrameTest, WorldSortsByOrderThenDistanceAndCanvasesDrawLast) {
    Camera* camera = AddCamera(Color::Hex(0x102030));
    camera->orthographic = false;
    // From the camera at z = -10 the depths are 15 here, then 30 and 12. Order 0 is drawn first,
    // far to near, so circle, rounded-box, then this one, and the canvas image last. The sprites
    // are added in another order, so creation order would not pass.
    AddSprite("white-square", {0, 0, 5}, 1);  // front order wins over distance
    AddSprite("circle", {0, 0, 20});          // far
    AddSprite("rounded-box", {0, 0, 2});      // near
    AddImage(Place("over", 0, 0, 10, 10), "flask", Color::white());
    Frame();
    std::vector<const Texture*> order;
    for (const DrawCommand& c : list.commands())
        if (c.kind == DrawCommand::Kind::Geometry) order.push_back(c.texture);
    ASSERT_EQ(list.commands().front().kind, DrawCommand::Kind::Clear);
    EXPECT_EQ(list.commands().front().clearColor, Color::Hex(0x102030));
    EXPECT_EQ(order, (std::vector<const Texture*>{
                         Sprites::Get("circle")->texture.get(), Sprites::Get("rounded-box")->texture.get(),
                         Sprites::Get("white-square")->texture.get(), Sprites::Get("flask")->texture.get()}));
}

TEST_F(RenderFrameTest, MaterialColourFollowsTintThenColourWithEmission) {
    Material m;
    EXPECT_FALSE(m.HasProperty("_Color"));
    EXPECT_EQ(m.GetColor("_Color"), Color::white());
    m.SetColor("_Color", Color(0.2f, 0.2f, 0.2f, 1));
    EXPECT_EQ(m.DrawColor(), Color(0.2f, 0.2f, 0.2f, 1));
    m.SetColor("_Emission", Color(0.5f, 0, 0.9f, 1));
    // Emission is added and each channel stops at 1: 0.2 + 0.5 = 0.7, 0.2 + 0 = 0.2, and 0.2 + 0.9
    // = 1.1 becomes 1.
    EXPECT_EQ(m.DrawColor(), Color(0.7f, 0.2f, 1, 1));
    m.SetColor("_Tint", Color(0, 0, 0, 0.5f));
    // _Tint takes the place of _Color, so black plus emission leaves the emission. The alpha is
    // the tint's 0.5; adding the emission's alpha would have given 1.
    EXPECT_EQ(m.DrawColor(), Color(0.5f, 0, 0.9f, 0.5f));
    m.SetColor("_TintColor", Color(0, 1, 0, 1));
    // _TintColor in turn wins over _Tint: green is 1 + 0 and red is 0 + 0.5.
    EXPECT_EQ(m.DrawColor().g, 1);
    EXPECT_EQ(m.DrawColor().r, 0.5f);
}

TEST_F(RenderFrameTest, MeshShapesDrawThroughTheCamera) {
    AddCamera(Color::black());
    for (MeshKind kind : {MeshKind::Quad, MeshKind::Disc, MeshKind::RoundedBox}) {
        auto* mesh = scene.CreateObject("mesh")->AddComponent<MeshRenderer>();
        mesh->mesh = kind;
        mesh->material.SetColor(Color::Hex(0x00FF00));
    }
    Frame();
    EXPECT_EQ(GeometryCommands(), 3);
    EXPECT_EQ(list.vertices().front().g, 255);
}

TEST_F(RenderFrameTest, ParticlesRepeatWithTheSeedAndDieAfterTheirLifetime) {
    auto run = [&](uint32_t seed) {
        // Seeded just before the burst is made, so equal seeds draw the same numbers from the same
        // point.
        Random::Seed(seed);
        GameObject* o = Place("burst", 300, 300, 10, 10);
        auto* ps = o->AddComponent<ParticleSystem>();
        ps->burstCount = 20;
        ps->startSpeed = {50, 150};
        ps->startSize = 20;
        ps->lifetime = 0.5f;
        ps->emissionRate = 10;
        ps->duration = 0.2f;
        ps->Play();
        EXPECT_TRUE(ps->IsPlaying());
        // The burst is there as soon as Play returns, before any Update.
        EXPECT_EQ(ps->ParticleCount(), 20u);
        Time::deltaTime = 0.1f;
        ps->Update();
        ps->Update();
        EXPECT_EQ(ps->ParticleCount(), 22u);  // 10 a second for 0.2 s
        Frame();                              // an interface object: drawn in the canvas
        std::vector<DrawVertex> drawn = list.vertices();
        // These bring the time to 0.8 s. The last particles are born by 0.2 s and live 0.5 s, so
        // all are gone by 0.7 s.
        for (int i = 0; i < 6; ++i) ps->Update();
        EXPECT_EQ(ps->ParticleCount(), 0u);
        EXPECT_FALSE(ps->IsPlaying());
        // Removed so that the next run's frame holds only its own particles.
        scene.DestroyImmediate(o);
        return drawn;
    };
    std::vector<DrawVertex> a = run(7), b = run(7), c = run(8);
    ASSERT_EQ(a.size(), 22u * 4);
    // Compares position and alpha over the length of x, so y must be at least as long.
    auto same = [](const std::vector<DrawVertex>& x, const std::vector<DrawVertex>& y) {
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i].x != y[i].x || x[i].y != y[i].y || x[i].a != y[i].a) return false;
        return true;
    };
    EXPECT_TRUE(same(a, b));
    EXPECT_FALSE(same(a, c));
}

// The scene's light multiplies lit world renderers only: not one that shines by itself, not the
// interface.
TEST_F(RenderFrameTest, TheLightTintsLitWorldRenderersOnly) {
    AddCamera(Color::black());
    AddSprite("white-square", {-1, 0, 0});
    SpriteRenderer* glow = AddSprite("circle", {1, 0, 0});
    glow->lit = false;
    AddImage(Place("panel", 0, 0, 10, 10), "flask", Color::white());
    auto colours = [&] {
        Frame();
        std::vector<int> reds;
        // Each quad has four vertices, so every fourth one gives one red value per object, the two
        // world sprites before the panel.
        for (size_t i = 0; i < list.vertices().size(); i += 4) reds.push_back(list.vertices()[i].r);
        return reds;
    };
    EXPECT_EQ(colours(), (std::vector<int>{255, 255, 255}));
    auto* light = scene.CreateObject("sun")->AddComponent<Light>();
    light->color = Color(0.5f, 1, 1);
    // Half of 255 is 127.5, rounded to 128; the unlit sprite and the panel keep 255.
    EXPECT_EQ(colours(), (std::vector<int>{128, 255, 255}));
    light->intensity = 0;
    EXPECT_EQ(colours(), (std::vector<int>{0, 255, 255}));
    // A disabled light counts as no light at all, which means full colour; an intensity of 0 still
    // multiplies, and gives black.
    light->SetEnabled(false);
    EXPECT_EQ(colours(), (std::vector<int>{255, 255, 255}));
}

}  // namespace
}  // namespace RenderTest
