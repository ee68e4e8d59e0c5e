#include "src/studio/StudioScene.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "src/core/Button.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/studio/HighlightDemo.h"
#include "src/studio/highlight/HighlightUIText.h"

namespace Tavorin {

void BuildStudioScene(SceneContext& context) {
    if (!context.isDev) return;
    UiBuilder kit{context.scene};
    Engine::GameObject* panel = kit.Panel("studio.demo", context.topCanvas, {0.5f, 0.5f}, {0, 330}, {560, 300});
    panel->SetActive(false);
    kit.Words(kit.Object("title", panel, {0.5f, 1}, {0, -60}, {480, 70}), Strings::Get("STUDIO_DEMO_TITLE"), 44,
              true, Palette::kText);
    Engine::GameObject* button = kit.Object("button.ok", panel, {0.5f, 0}, {0, 90}, {240, 110});
    Button* ok = kit.TextButton(button, Strings::Get("GOT_IT"), 36, Palette::kMain);

    Engine::GameObject* demoObject = context.scene.CreateObject("dev.highlight");
    auto* demo = demoObject->AddComponent<Development::HighlightDemo>();
    demo->panel = panel;
    demo->button = button->rectTransform();
    ok->pointerClick.Add([demo] { demo->Close(); });

    auto* captions = demoObject->AddComponent<OmbrelStudio::UI::Highlight::HighlightUIText>();
    captions->textTemplate = [](Engine::Scene& scene, Engine::GameObject* parent) {
        UiBuilder b{scene};
        Engine::GameObject* caption = scene.CreateUIObject("caption", parent);
        b.Words(caption, "", 40, true, Palette::kButtonText);
        return caption;
    };
}

}  // namespace Tavorin
