#pragma once
// The local ad network's presenter on screen: a canvas over every other ("ui.ads") with the
// full-screen cover "ui.ads/overlay" (a dark panel, a TV and "Ad", the seconds left and the close button
// "ui.ads/overlay/button.close") and the banner strip "ui.ads/banner" along the bottom. The close
// button ends the ad early; a tap elsewhere on the cover is a click on the ad. The cover takes
// every tap while it is up, so nothing of the game below can be touched.
//
//     auto* overlay = scene.CreateUIObject("ui.ads")->AddComponent<AdOverlay>();
//     localAdNetwork->SetPresenter(overlay->CreatePresenter());
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/AdPresenter.h"

namespace Engine {

class GameObject;
class Label;
class Image;

class AdOverlay : public Component {
public:
    static constexpr int kSortingOrder = 1000;

    void Awake() override;
    // Counts down and draws through this overlay while it lives; headless once it is gone.
    std::unique_ptr<AdPresenter> CreatePresenter();
    // The word for "Ad" on the cover and the banner, in the player's language.
    void SetCaption(const std::string& text);

private:
    class Presenter;
    void ShowCover(bool visible);
    void ShowRemaining(double seconds);
    void ShowBanner(bool visible, Color background);

    GameObject* cover = nullptr;
    GameObject* banner = nullptr;
    Label* caption = nullptr;
    Label* bannerCaption = nullptr;
    Label* remaining = nullptr;
    Image* bannerStrip = nullptr;
    Presenter* presenter = nullptr;  // the one drawing here, if any
};

}  // namespace Engine
