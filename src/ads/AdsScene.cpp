/*
 * Builds the ads objects of the main scene in one pass and wires them together with plain
 * pointers. BuildAdsScene first gives the local ad network something to draw with, then creates
 * the pacing node, publishes it in the context and hands it to the mediation wrapper. The two
 * helpers hang the loading overlay and the no-video notice under the top canvas, both inactive.
 */
#include "src/ads/AdsScene.h"

#include "engine/core/Scene.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/ui/CanvasGroup.h"
#include "src/ads/AdManager.h"
#include "src/ads/NoVideoNotice.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/LoadingRotation.h"
#include "src/core/Notice.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;

namespace {

// "ui.top/ads.loading": blocks the game while the remote configuration starts. It sits under the
// loading screen, so it shows only when that start takes longer than the loading screen lasts.
Node* BuildLoadingOverlay(SceneContext& context) {
    UiBuilder b{context.scene};
    GameObject* root = b.Stretched("ads.loading", context.topCanvas);
    b.Picture(root, nullptr, Palette::kDimmer, true);

    GameObject* icon = b.Object("icon", root, {0.5f, 0.5f}, {0, 60}, {160, 160});
    b.Picture(icon, "emoji:1F504");
    icon->AddComponent<Entities::LoadingRotation>();

    b.Words(b.Object("text", root, {0.5f, 0.5f}, {0, -80}, {600, 70}), Strings::Get("LOADING") + "...", 44, true,
            Color::white(), Engine::TextAnchor::MiddleCenter, true);

    // The overlay starts hidden. The bare Node on its root is merely the handle that
    // AdManager::loading stores.
    root->SetActive(false);
    return root->AddComponent<Node>();
}

// "ui.top/notice": the message that no video can be shown right now.
void BuildNoVideoNotice(SceneContext& context) {
    UiBuilder b{context.scene};
    constexpr Engine::Vector2 kSize{600, 96};
    GameObject* root = b.Object("notice", context.topCanvas, {0.5f, 0}, {0, 360}, kSize);
    // The notice lies over the game, so its group must let touches through to whatever is beneath
    // it.
    root->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
    b.Picture(root, UiBuilder::Pill(kSize), Palette::kText.WithAlpha(0.9f));
    // The text box is the pill less a margin: 540 by 84 inside 600 by 96, which leaves 30 at each
    // side and 6 above and below.
    GameObject* text = b.Object("text", root, {0.5f, 0.5f}, {0, 0}, {kSize.x - 60, kSize.y - 12});
    b.Words(text, "", Layout::kBodyText, true, Palette::kButtonText);
    auto* notice = root->AddComponent<Screens::Notice>();
    notice->text = text->AddComponent<Text>();
    root->AddComponent<NoVideoNotice>()->notice = notice;
    root->SetActive(false);
}

}  // namespace

void BuildAdsScene(SceneContext& context) {
    Engine::Scene& scene = context.scene;
    auto* overlay = scene.CreateUIObject("ui.ads")->AddComponent<Engine::AdOverlay>();
    overlay->SetCaption(Strings::Get("AD"));
    // The cast gives null when another kind of network is in use; no presenter is then handed
    // over.
    if (auto* network = dynamic_cast<Engine::LocalAdNetwork*>(&Engine::AdNetwork::Get()))
        network->SetPresenter(overlay->CreatePresenter());

    auto* adManager = scene.CreateObject("ad.manager")->AddComponent<Managers::AdManager>();
    adManager->loading = BuildLoadingOverlay(context);
    context.app.adManager = adManager;

    auto* showAdManager = scene.CreateObject("show.ad.manager")->AddComponent<Managers::ShowAdManager>();
    showAdManager->adManager = adManager;
    showAdManager->developmentBuild = context.isDev;
    // OnGameStart is static and receives no object, so it is called only after both fields above
    // are set.
    Managers::ShowAdManager::OnGameStart();
    BuildNoVideoNotice(context);
}

}  // namespace Tavorin
