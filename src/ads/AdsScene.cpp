#include "src/ads/AdsScene.h"

#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/ads/AdManager.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/LoadingRotation.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;

namespace {

// "ui.top/ads.loading": blocks the game while the remote configuration starts. It sits under the
// loading screen, so it shows only when that start takes longer than the loading screen lasts.
Node* BuildLoadingOverlay(SceneContext& context) {
    Engine::Scene& scene = context.scene;
    GameObject* root = scene.CreateUIObject("ads.loading", context.topCanvas);
    root->rectTransform()->StretchToParent();
    root->AddComponent<Engine::Image>()->color = Color(0, 0, 0, 0.45f);

    GameObject* icon = scene.CreateUIObject("icon", root);
    icon->rectTransform()->Place({0.5f, 0.5f}, {0, 60}, {160, 160});
    auto* picture = icon->AddComponent<Engine::Image>();
    picture->sprite = Engine::Sprites::Get("emoji:1F504");
    picture->preserveAspect = true;
    picture->raycastTarget = false;
    icon->AddComponent<Entities::LoadingRotation>();

    GameObject* text = scene.CreateUIObject("text", root);
    text->rectTransform()->Place({0.5f, 0.5f}, {0, -80}, {600, 70});
    auto* label = text->AddComponent<Engine::Label>();
    label->text = Strings::Get("LOADING") + "...";
    label->fontSize = 44;
    label->bold = true;
    label->color = Color::white();
    label->raycastTarget = false;

    root->SetActive(false);
    return root->AddComponent<Node>();
}

}  // namespace

void BuildAdsScene(SceneContext& context) {
    Engine::Scene& scene = context.scene;
    auto* overlay = scene.CreateUIObject("ui.ads")->AddComponent<Engine::AdOverlay>();
    overlay->SetCaption(Strings::Get("AD"));
    if (auto* network = dynamic_cast<Engine::LocalAdNetwork*>(&Engine::AdNetwork::Get()))
        network->SetPresenter(overlay->CreatePresenter());

    auto* adManager = scene.CreateObject("ad.manager")->AddComponent<Managers::AdManager>();
    adManager->loading = BuildLoadingOverlay(context);
    context.app.adManager = adManager;

    auto* showAdManager = scene.CreateObject("show.ad.manager")->AddComponent<Managers::ShowAdManager>();
    showAdManager->adManager = adManager;
    showAdManager->developmentBuild = context.isDev;
    Managers::ShowAdManager::OnGameStart();
}

}  // namespace Tavorin
