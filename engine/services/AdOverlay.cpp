/*
 * Builds the ad cover and the banner once in Awake, both hidden, and afterwards only updates and
 * toggles them. The countdown and the ad's state live in the nested Presenter, whose hooks call
 * into the overlay to draw, while taps travel the other way, from the tap handlers to the
 * presenter's Click and Close. The presenter looks the overlay up through a Ref at each hook and
 * skips drawing when it is gone; the overlay holds a raw pointer that the presenter clears in its
 * destructor. Awake has to run before SetCaption or any drawing, since both use the objects it
 * creates.
 */
#include "engine/services/AdOverlay.h"

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Engine {
namespace {

constexpr float kBannerHeight = 100;  // a 50-point strip at the reference width
constexpr float kCloseSize = 96;      // the smallest touch target
constexpr float kMargin = 32;

class TapHandler : public Component, public IPointerClickHandler {
public:
    std::function<void()> onTap;
    void OnPointerClick(PointerEventData& eventData) override {
        // Marked as used before the callback is looked at, so the tap is consumed even when onTap
        // is empty.
        eventData.Use();
        if (onTap) onTap();
    }
};

Label* AddLabel(Scene& scene, GameObject* parent, const char* name, const std::string& text, int size,
                Color color) {
    GameObject* o = scene.CreateUIObject(name, parent);
    // Fills the parent by default; a caller that wants another position calls Place afterwards, as
    // Awake does for "label.ad".
    o->rectTransform()->StretchToParent();
    auto* label = o->AddComponent<Label>();
    label->text = text;
    label->fontSize = size;
    label->bold = true;
    label->color = color;
    // The text must not catch the tap, which belongs to the panel or button behind it.
    label->raycastTarget = false;
    return label;
}

}  // namespace

class AdOverlay::Presenter : public HeadlessAdPresenter {
public:
    // The newest presenter receives the overlay's taps from here on; an older one that still lives
    // can draw but is no longer clicked.
    explicit Presenter(AdOverlay* overlay) : view(overlay) { overlay->presenter = this; }
    ~Presenter() override {
        // Cleared only if it still points here: a replacement is usually created before the old
        // presenter is destroyed, and its registration has to survive that.
        if (AdOverlay* v = view.Get(); v && v->presenter == this) v->presenter = nullptr;
    }

protected:
    void OnPresent() override {
        if (AdOverlay* v = view.Get()) {
            // The number is set before the cover appears, so the last ad's count is not left on
            // it.
            v->ShowRemaining(Remaining());
            v->ShowCover(true);
        }
    }
    void OnCountdown() override {
        if (AdOverlay* v = view.Get()) v->ShowRemaining(Remaining());
    }
    void OnDismiss() override {
        if (AdOverlay* v = view.Get()) v->ShowCover(false);
    }
    void OnBanner(Color background) override {
        // SetBannerVisible stores the new state before it calls this hook, so BannerVisible() is
        // already current.
        if (AdOverlay* v = view.Get()) v->ShowBanner(BannerVisible(), background);
    }

private:
    Ref<AdOverlay> view;
};

void AdOverlay::Awake() {
    Scene& s = *scene();
    auto* canvas = gameObject()->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;

    cover = s.CreateUIObject("overlay", gameObject());
    cover->rectTransform()->StretchToParent();
    auto* panel = cover->AddComponent<Image>();
    panel->color = Color::Hex(0x15181E);
    cover->AddComponent<TapHandler>()->onTap = [this] {
        // The pointer is read at the time of the tap, so the handler built here serves whichever
        // presenter is registered then, and does nothing without one.
        if (presenter) presenter->Click();
    };
    GameObject* icon = s.CreateUIObject("icon", cover);
    icon->rectTransform()->Place({0.5f, 0.5f}, {0, 230}, {220, 220});
    auto* tv = icon->AddComponent<Image>();
    tv->sprite = Sprites::Get("emoji:1F4FA");
    tv->preserveAspect = true;
    tv->raycastTarget = false;
    caption = AddLabel(s, cover, "label.ad", "Ad", 96, Color::white());
    caption->gameObject()->rectTransform()->Place({0.5f, 0.5f}, {0, 20}, {600, 130});
    GameObject* countdown = s.CreateUIObject("label.countdown", cover);
    countdown->rectTransform()->Place({0.5f, 0.5f}, {0, -120}, {400, 80});
    remaining = countdown->AddComponent<Label>();
    remaining->fontSize = 44;
    remaining->color = Color::Hex(0xBDBDBD);
    remaining->raycastTarget = false;

    GameObject* close = s.CreateUIObject("button.close", cover);
    close->rectTransform()->Place({1, 1}, {-kMargin, -kMargin}, {kCloseSize, kCloseSize}, {1, 1});
    auto* closeImage = close->AddComponent<Image>();
    closeImage->sprite = Sprites::Get("circle");
    closeImage->color = Color::Hex(0x3A3F4A);
    close->AddComponent<TapHandler>()->onTap = [this] {
        if (presenter) presenter->Close();
    };
    AddLabel(s, close, "label", "\u2715", 44, Color::white());
    cover->SetActive(false);

    banner = s.CreateUIObject("banner", gameObject());
    RectTransform* strip = banner->rectTransform();
    // Anchoring to both bottom corners ties the width to the parent, so a sizeDelta of {0, 100}
    // adds no width and gives a height of 100. The pivot at y 0 makes the strip grow upwards from
    // the bottom edge.
    strip->anchorMin = {0, 0};
    strip->anchorMax = {1, 0};
    strip->pivot = {0.5f, 0};
    strip->sizeDelta = {0, kBannerHeight};
    bannerStrip = banner->AddComponent<Image>();
    bannerCaption = AddLabel(s, banner, "label", "Ad", 32, Color::Hex(0xBDBDBD));
    banner->SetActive(false);
}

std::unique_ptr<AdPresenter> AdOverlay::CreatePresenter() {
    // The caller owns the presenter; the overlay keeps just the pointer set in its constructor.
    return std::make_unique<Presenter>(this);
}

void AdOverlay::SetCaption(const std::string& text) {
    caption->text = text;
    bannerCaption->text = text;
}

void AdOverlay::ShowCover(bool visible) {
    cover->SetActive(visible);
}

void AdOverlay::ShowRemaining(double seconds) {
    // Rounds up, so 4.2 seconds left reads 5 and the count reaches 0 only at the end. Taking off
    // 1e-6 first keeps a rounding error such as 3.0000000001 from showing 4.
    remaining->text = std::to_string(static_cast<int>(std::ceil(seconds - 1e-6)));
}

void AdOverlay::ShowBanner(bool visible, Color background) {
    bannerStrip->color = background;
    banner->SetActive(visible);
}

}  // namespace Engine
